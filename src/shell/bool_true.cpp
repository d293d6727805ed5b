/*
 * Plays its object's audio source, if it has one and `AppController::isMusic` is set, then runs
 * the `DialogBoxes` hook.
 */
#include "shell/bool_true.hpp"

#include "core/app_controller.hpp"
#include "platform/audio.hpp"
#include "platform/scene_object.hpp"

void BoolTrue::OnEnable() {
    if (auto* source = gameObject().get<platform::AudioSource>(); source && AppController::isMusic) source->Play();
    DialogBoxes::OnEnable();
}
