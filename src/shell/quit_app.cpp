/*
 * Looks up its tap target once at start, then quits the app in the frame of a click on it.
 */
#include "shell/quit_app.hpp"

#include "core/utility.hpp"
#include "platform/app.hpp"
#include "platform/scene_object.hpp"

void QuitApp::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void QuitApp::Update() {
    if (Utility::isClicked_2D(tapTarget_)) platform::App::Quit();
}
