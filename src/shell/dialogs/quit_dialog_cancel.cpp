/*
 * Hides the parent object on the frame its cached tap target reports a click.
 */
#include "shell/dialogs/quit_dialog_cancel.hpp"

#include "core/utility.hpp"

void QuitDialogCancel::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void QuitDialogCancel::Update() {
    if (!Utility::isClickedUp_2D(tapTarget_)) return;
    parent->SetActive(false);
}
