/*
 * A click passes the button's grandparent to the static close routine, which can also be called
 * directly for another dialog.
 */
#include "shell/dialogs/quit_game.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/scene_object.hpp"
#include "shell/dialogs/dialog_boxes.hpp"

void QuitGame::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void QuitGame::Update() {
    if (Utility::isClicked_2D(tapTarget_)) Close(*gameObject().parent()->parent());
}

void QuitGame::Close(platform::SceneObject& dialog) {
    // The closing panel stops blocking now; other open dialogs still do.
    DialogBoxes* marker = nullptr;
    // The climb starts at the dialog itself, so the nearest marker wins; without one, the flag is
    // recomputed from the count of open panels.
    for (platform::SceneObject* o = &dialog; o && !marker; o = o->parent()) marker = o->get<DialogBoxes>();
    if (marker) marker->Release();
    else AppController::_isDialogue = DialogBoxes::openPanels > 0;
    dialog.get<platform::Animator>()->SetTrigger("Out");
}
