#include "shell/dialogs/restart.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"

void Restart::Start() {
    gameManager = &GameManager::Find();
    tapTarget_ = gameObject().get<platform::TapTarget>();
}

void Restart::Update() {
    if (Utility::isClicked_2D(tapTarget_) && AppController::_isDialogue) gameManager->LoadScene(level);
}
