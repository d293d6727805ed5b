/*
 * Keeps the picture, the audio source and `AppController::isSound` in step: `Awake` applies the
 * shared flag to the other two, and each accepted tap flips all three.
 */
#include "shell/sound/bg_music.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/audio.hpp"
#include "shell/flow/terminate_scene.hpp"

void bgMusic::Awake() {
    auto* image = gameObject().get<platform::SpriteRenderer>();
    if (AppController::isSound) {
        image->sprite = On;
        gameObject().get<platform::AudioSource>()->Play();
    } else {
        image->sprite = Off;
    }
}

void bgMusic::Update() {
    // The switch ignores taps while the main menu's rate-us dialog is shown, so a tap meant for
    // the dialog cannot change the music.
    if (TerminateScene::isRatus || !Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) return;
    auto* image = gameObject().get<platform::SpriteRenderer>();
    auto* music = gameObject().get<platform::AudioSource>();
    if (AppController::isSound) {
        image->sprite = Off;
        AppController::isSound = false;
        music->Stop();
    } else {
        image->sprite = On;
        AppController::isSound = true;
        music->Play();
    }
}
