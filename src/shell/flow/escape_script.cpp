/*
 * Acts when the back key goes up, in a fixed order: a shown panel takes the press first, and only
 * without one does the menu toggle its dialogs or the scene change.
 */
#include "shell/flow/escape_script.hpp"

#include <algorithm>

#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/preferences.hpp"

void EscapeScript::Awake() {
    platform::preferences().SetInt("FirstBootUp", 1);
    gameManager = &GameManager::Find();
    platform::Camera::main()->aspect = platform::Camera::kPortraitAspect;
}

void EscapeScript::Update() {
    if (!platform::engine().input().backWentUp() || !BackAllowd) return;
    if (closesFirst && closesFirst->activeSelf()) {
        // A dialog over the panel closes itself on this back press; the panel waits for the next.
        if (!AppController::_isDialogue) closesFirst->SetActive(false);
        return;
    }
    if (isMainMenu) ToggleMenuDialog();
    else gameManager->LoadScene(GoToLevel);
}

void EscapeScript::ToggleMenuDialog() {
    // A nonzero "Rated" selects the quit dialog, zero the rate-us one.
    platform::SceneObject* dialog = platform::preferences().GetInt("Rated") != 0 ? quitdialog : rateUsDialog;
    platform::SceneObject* const covering[] = {dialog, redWins, greenWins, blueWins, yellowWins};
    // With a winner showing, the press hides all five objects and opens nothing; it takes a second
    // press to open the dialog.
    if (std::none_of(std::begin(covering), std::end(covering), [](auto* o) { return o->activeSelf(); })) {
        dialog->SetActive(true);
        return;
    }
    for (platform::SceneObject* o : {redWins, greenWins, blueWins, yellowWins, dialog}) o->SetActive(false);
}
