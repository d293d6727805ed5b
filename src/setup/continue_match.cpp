#include "setup/continue_match.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/engine.hpp"

void ContinueMatch::Awake() {
    gameManager = &GameManager::Find();
    tapTarget_ = gameObject().get<platform::TapTarget>();
}

void ContinueMatch::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    // The saved match may have gone since the menu was built: then the tap does nothing.
    if (saved_match::prepareResume()) gameManager->LoadScene(level);
}
