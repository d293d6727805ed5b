/*
 * Mirrors the dialog's enabling and disabling into `isRatus`, after the base class has done its
 * own part.
 */
#include "shell/rating/rate_us_dialog_mark.hpp"

#include "shell/flow/terminate_scene.hpp"

void RateUsDialogMark::OnEnable() {
    DialogBoxes::OnEnable();
    TerminateScene::isRatus = true;
}

void RateUsDialogMark::OnDisable() {
    DialogBoxes::OnDisable();
    TerminateScene::isRatus = false;
}
