/*
 * Resets four separate holders of process-wide state; a value kept outside them needs its own line
 * here.
 */
#include "scenes/process_state.hpp"

#include "core/app_state.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/camera.hpp"
#include "shell/flow/terminate_scene.hpp"

namespace scenes {

void ResetProcessState() {
    core::appState = core::AppState{};
    platform::Screen::requested = {};
    TerminateScene::instance = nullptr;
    saved_match::clearPending();
}

} // namespace scenes
