/*
 * Starts the object's sound, if it has a source and `AppController::isMusic` is set, then calls
 * the base hook, which counts the panel as open.
 */
#include "shell/dialogs/bool_true.hpp"

#include "core/app_controller.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/services/audio.hpp"

void BoolTrue::OnEnable() {
    if (auto* source = gameObject().get<platform::AudioSource>(); source && AppController::isMusic) source->Play();
    DialogBoxes::OnEnable();
}
