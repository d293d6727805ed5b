/*
 * Turns a tap into a scene load, with an advert request or a seat check on the way. The seat check
 * also resets the shared player counts and cleared flags for the coming match. When it fails, no
 * scene is loaded: a warning appears and a delayed call by name hides it.
 */
#include "setup/scene_manager.hpp"

#include <algorithm>
#include <functional>

#include "core/app_controller.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "core/scene_numbers.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"
#include "platform/services/log.hpp"
#include "setup/same_as_last_time.hpp"

// Invoke passes a method's name as text, so the entry here must match the string used in Update.
bool SceneManager::answer(std::string_view name) {
    static constexpr platform::Message<SceneManager> table[] = {
        {"oneHumanPanel", &SceneManager::oneHumanPanel},
    };
    return platform::answerFrom(*this, table, name);
}

void SceneManager::Awake() {
    gameManager = &GameManager::Find();
    tapTarget_ = gameObject().get<platform::TapTarget>();
}

void SceneManager::Start() { AppController::numberOfPlayers = 4; }

void SceneManager::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    if (isMainMenu) {
        // The first tap only sets the flag. It lives in the app state, so all main-menu buttons
        // share it and it outlasts this component.
        if (isSecondTimeAds) Utility::ShowAds();
        isSecondTimeAds = true;
    }
    if (isTrue) {
        if (CheckSeats()) {
            // Remembering after the check and before the load means that only a set-up able to
            // start a match is kept.
            last_setup::Remember();
            platform::logDebug("Loaded 2");
            Load();
        } else {
            atleastOneHuman->SetActive(true);
            core::require<platform::Animator>(names::kUsers).SetTrigger("new");
            Invoke("oneHumanPanel", 2.5);
        }
        return;
    }
    // Covers the way back to the main menu from another screen; main-menu buttons have had their
    // turn above.
    if (!isMainMenu && level == scenes::MainMenu) Utility::ShowAds();
    platform::logDebug("Loaded 1");
    Load();
}

bool SceneManager::CheckSeats() {
    const auto active = [](const platform::SceneObject* o) { return o->activeSelf(); };
    humanFound = std::any_of(User.begin(), User.end(), active);
    // Counts the inactive "empty" markers: with four entries and one active, three seats are
    // occupied.
    const auto occupied = static_cast<int>(std::count_if(noneObj.begin(), noneObj.end(), std::not_fn(active)));
    enoughPlayers = occupied >= 2;
    // These resets also happen when the check fails; the next tap on the button runs them again.
    AppController::playersLeft = 0;
    AppController::numberOfPlayers = occupied;
    AppController::isGreenCleared = AppController::isRedCleared = false;
    AppController::isYellowCleared = AppController::isBlueCleared = false;
    return humanFound && enoughPlayers;
}

void SceneManager::Load() { gameManager->LoadScene(level); }

void SceneManager::oneHumanPanel() { atleastOneHuman->SetActive(false); }
