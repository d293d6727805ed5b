/*
 * Loads `level` on a click, but only while `_isDialogue` is set; the coroutine runs on the game
 * manager, found once at start.
 */
#include "shell/restart.hpp"

#include "match/app_controller.hpp"
#include "platform/engine.hpp"
#include "shell/utility.hpp"

void Restart::Start() {
    gameManager = platform::engine().Find("GameManager")->get<GameManager>();
    tapTarget_ = gameObject().get<platform::TapTarget>();
}

void Restart::Update() {
    if (Utility::isClicked_2D(tapTarget_) && AppController::_isDialogue)
        gameManager->StartCoroutine(gameManager->LoadSceneRoutine(level));
}
