/*
 * Hides the dialog and leaves `isRatus` as it is: the flag is only read here, and the dialog's own
 * marker clears it.
 */
#include "shell/rating/btn_cancel_main_menu.hpp"

#include "core/utility.hpp"
#include "shell/flow/terminate_scene.hpp"

void btnCancelMainMenu::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void btnCancelMainMenu::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || !TerminateScene::isRatus) return;
    Dialog->SetActive(false);
}
