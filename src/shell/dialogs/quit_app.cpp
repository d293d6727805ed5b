/*
 * Fetches the tap target once at start, then polls it each frame and quits on a click.
 */
#include "shell/dialogs/quit_app.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/services/app.hpp"

void QuitApp::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void QuitApp::Update() {
    if (Utility::isClicked_2D(tapTarget_)) platform::App::Quit();
}
