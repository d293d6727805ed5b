/*
 * Polls its cached tap target each frame and shows the dialog only while the shared dialog flag is
 * clear.
 */
#include "shell/dialogs/pause_dialogue.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"

void PauseDialogue::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    setStepsOnPressOnly(true);
}

void PauseDialogue::Update() {
    if (Utility::isClicked_2D(tapTarget_) && !AppController::_isDialogue) Dialogue->SetActive(true);
}
