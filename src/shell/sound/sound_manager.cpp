/*
 * Mutes and unmutes the audio source on its own object, without stopping playback.
 */
#include "shell/sound/sound_manager.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/audio.hpp"

void SoundManager::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    setStepsOnPressOnly(true);
}

void SoundManager::Update() {
    if (!Utility::isClicked_2D(tapTarget_)) return;
    auto* source = gameObject().get<platform::AudioSource>();
    auto* image = gameObject().get<platform::SpriteRenderer>();
    // This line and the next work from the old state: with `isMuted` false the source is muted and
    // `soundOff` shown, so the flag must flip last.
    source->mute = !isMuted;
    image->sprite = isMuted ? soundOn : soundOff;
    isMuted = !isMuted;
}
