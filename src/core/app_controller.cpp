/*
 * Maps a colour to its own field in the shared state record, so callers can read or write it
 * through the returned reference, and converts layout lengths between design units and screen
 * pixels. The bulk switches pass one on or off value to a list of scene objects.
 */
#include "core/app_controller.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/tap_target.hpp"

bool& AppController::clearedFlag(PawnType colour) {
    return byColour(colour, isRedCleared, isBlueCleared, isYellowCleared, isGreenCleared);
}

PlayerState& AppController::seatOf(PawnType colour) {
    auto& s = core::appState;
    return byColour(colour, s.RedPlayerState, s.BluePlayerState, s.YellowPlayerState, s.GreenPlayerState);
}

CpuLevel& AppController::LevelOf(PawnType colour) {
    // Indexed by enum value, not play order: Red is 2, so its level is the third entry. A value
    // outside 0 to 3 makes `at` throw.
    return core::appState.cpuLevels.at(static_cast<std::size_t>(colour));
}

platform::Sprite& AppController::iconOf(PawnType colour) {
    return byColour(colour, redUserIcon, blueUserIcon, yellowUserIcon, greenUserIcon);
}

namespace {
constexpr float kDesignWidth = platform::Camera::kDesignWidth;
constexpr float kDesignHeight = platform::Camera::kDesignHeight;
float screenWidth() { return static_cast<float>(platform::Screen::width); }
float screenHeight() { return static_cast<float>(platform::Screen::height); }
} // namespace

// On a screen 1080 pixels wide, 360 design units become 50, then 0.5, then 540 pixels.
float AppController::getMWidth(float value) { return ((value * 100) / kDesignWidth) / 100 * screenWidth(); }
float AppController::getMHeight(float value) { return ((value * 100) / kDesignHeight) / 100 * screenHeight(); }
float AppController::getRWidth(float value) { return ((value * 100) / screenWidth()) / 100 * kDesignWidth; }
float AppController::getRHeight(float value) { return ((value * 100) / screenHeight()) / 100 * kDesignHeight; }

void AppController::ButtonsOff(std::span<platform::SceneObject* const> objects, bool state) {
    for (platform::SceneObject* object : objects) object->SetActive(state);
}

void AppController::CollidersOff(std::span<platform::SceneObject* const> objects, bool state) {
    // Despite the name, true enables the targets; objects without one are skipped.
    for (platform::SceneObject* object : objects)
        if (auto* target = object->get<platform::TapTarget>()) target->setEnabled(state);
}
