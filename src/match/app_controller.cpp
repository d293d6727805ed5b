/*
 * Resets the process-wide match state, gives access to parts of it by colour or position, and
 * converts layout lengths between design units and screen pixels. The accessors hand out
 * references or pointers to the static fields themselves, so a write through them changes the live
 * value.
 */
#include "match/app_controller.hpp"

#include "platform/camera.hpp"
#include "platform/tap_target.hpp"

// These values repeat the initialisers in the class, so a changed default or a new field must be
// written in both places.
void AppController::ResetToDefaults() {
    DiceRandomNumber = 3;
    DiceRandomNUmber2 = 3;
    sameDiceNumbers = false;
    isDiceReadyToRoll = false;
    IsGameOver = false;
    NumOfCoins = 0;
    numberOfPlayers = 0;
    playersLeft = 0;
    isGreenCleared = isRedCleared = isYellowCleared = isBlueCleared = false;
    isReachedHome = false;
    isCoinKilled = false;
    SixGivesAnotherTurn = SixAlsoBringsCoinOut = ShowSafeCell = true;
    TurnOnKilling = TurnOnReachingHome = MustKillAnOpponent = true;
    _isDialogue = false;
    isMusic = isSound = true;
    greenUserIcon = redUserIcon = blueUserIcon = yellowUserIcon = {};
    IsLook2 = false;
}

std::array<bool*, 6> AppController::houseRules() {
    // Callers that store the rules rely on this order; changing it would attach stored values to
    // the wrong rules.
    return {&SixGivesAnotherTurn, &SixAlsoBringsCoinOut, &ShowSafeCell, &TurnOnKilling, &TurnOnReachingHome, &MustKillAnOpponent};
}

bool& AppController::clearedFlag(PawnType colour) {
    switch (colour) {
    case PawnType::Red: return isRedCleared;
    case PawnType::Blue: return isBlueCleared;
    case PawnType::Yellow: return isYellowCleared;
    case PawnType::Green: break;
    }
    return isGreenCleared;
}

namespace {
constexpr float kDesignWidth = platform::Camera::kDesignWidth;
constexpr float kDesignHeight = platform::Camera::kDesignHeight;
float screenWidth() { return static_cast<float>(platform::Screen::width); }
float screenHeight() { return static_cast<float>(platform::Screen::height); }
} // namespace

float AppController::getMWidth(float value) { return ((value * 100) / kDesignWidth) / 100 * screenWidth(); }
float AppController::getMHeight(float value) { return ((value * 100) / kDesignHeight) / 100 * screenHeight(); }
// The inverse of `getMWidth`: 540 pixels on a screen 1080 wide give 360 design units. The screen
// width is the divisor, so it must not be 0.
float AppController::getRWidth(float value) { return ((value * 100) / screenWidth()) / 100 * kDesignWidth; }
float AppController::getRHeight(float value) { return ((value * 100) / screenHeight()) / 100 * kDesignHeight; }

void AppController::ButtonsOff(std::span<platform::SceneObject* const> objects, bool state) {
    for (platform::SceneObject* object : objects) object->SetActive(state);
}

void AppController::CollidersOff(std::span<platform::SceneObject* const> objects, bool state) {
    // An object without a tap target is skipped, but a null pointer in the list is not allowed.
    for (platform::SceneObject* object : objects)
        if (auto* target = object->get<platform::TapTarget>()) target->setEnabled(state);
}
