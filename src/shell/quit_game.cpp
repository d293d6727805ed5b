/*
 * Closes the dialog its button sits in: a click first ends the dialog's input block, then starts
 * the closing animation on the button's grandparent.
 */
#include "shell/quit_game.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/animator.hpp"
#include "platform/scene_object.hpp"
#include "shell/dialog_boxes.hpp"

void QuitGame::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void QuitGame::Update() {
    if (!Utility::isClicked_2D(tapTarget_)) return;
    // The closing panel stops blocking now; other open dialogs still do.
    DialogBoxes* marker = nullptr;
    // The nearest marker above the button wins; the button's own object is not searched.
    for (platform::SceneObject* o = gameObject().parent(); o && !marker; o = o->parent()) marker = o->get<DialogBoxes>();
    if (marker) marker->Release();
    else AppController::_isDialogue = DialogBoxes::openPanels > 0;
    gameObject().parent()->parent()->get<platform::Animator>()->SetTrigger("Out");
}
