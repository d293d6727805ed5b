/*
 * Switches the sound effects and remembers the choice: at start `CheckMusic` carries the stored
 * value into the picture and `AppController::isMusic`, and each accepted tap changes store,
 * picture and flag together.
 */
#include "shell/sound/btn_music_click.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/preferences.hpp"
#include "shell/flow/terminate_scene.hpp"

void btnMusicClick::Start() { CheckMusic(); }

// Reads the fixed key rather than the member, so it needs no object; any value but 1 counts as on,
// as in `CheckMusic`.
bool btnMusicClick::StoredOn() { return platform::preferences().GetInt(kStoredKey) != 1; }

int btnMusicClick::GetMusic() const { return platform::preferences().GetInt(GAME_MUSIC); }

void btnMusicClick::CheckMusic() {
    auto* image = gameObject().get<platform::SpriteRenderer>();
    if (GetMusic() == 1) {
        image->sprite = Off;
        gameObject().get<platform::AudioSource>()->Stop();
        AppController::isMusic = false;
    } else {
        image->sprite = On;
        AppController::isMusic = true;
    }
}

void btnMusicClick::Update() {
    if (TerminateScene::isRatus || !Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) return;
    auto* image = gameObject().get<platform::SpriteRenderer>();
    if (AppController::isMusic) {
        platform::preferences().SetInt(GAME_MUSIC, 1);
        image->sprite = Off;
        AppController::isMusic = false;
    } else {
        platform::preferences().SetInt(GAME_MUSIC, 0);
        image->sprite = On;
        // The sample plays on this change alone; `CheckMusic` starts no sound when it finds the
        // effects on.
        gameObject().get<platform::AudioSource>()->Play();
        AppController::isMusic = true;
    }
}
