/*
 * Looks up its tap target once at start, then polls it and shows `Dialogue` on a click.
 */
#include "shell/dialogs/exit_dialogue.hpp"

#include "core/utility.hpp"

void ExitDialogue::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void ExitDialogue::Update() {
    if (!Utility::isClicked_2D(tapTarget_)) return;
    Dialogue->SetActive(true);
    if (Istrue) Dialogue->SetActive(false);
}
