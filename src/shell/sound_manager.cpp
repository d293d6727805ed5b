/*
 * Flips the mute of the audio source beside it on each click and shows the matching picture.
 */
#include "shell/sound_manager.hpp"

#include "core/utility.hpp"
#include "platform/audio.hpp"
#include "platform/scene_object.hpp"
#include "platform/tap_target.hpp"

void SoundManager::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    setStepsOnPressOnly(true);
}

void SoundManager::Update() {
    if (!Utility::isClicked_2D(tapTarget_)) return;
    auto* source = gameObject().get<platform::AudioSource>();
    auto* image = gameObject().get<platform::SpriteRenderer>();
    // Both this line and the next read `isMuted` before it flips; flipping it first would swap
    // mute and picture.
    source->mute = !isMuted;
    image->sprite = isMuted ? soundOn : soundOff;
    isMuted = !isMuted;
}
