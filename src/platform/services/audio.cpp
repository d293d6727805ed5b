/*
 * Starts clips through the engine's audio output, and provides an output that only records them. A
 * source keeps the number of its looping voice, 0 meaning none, and updates only while it has one.
 */
#include "platform/services/audio.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace platform {

int RecordingAudioOutput::start(std::string_view owner, std::string_view clip, bool loop, float, bool muted) {
    played_.push_back({std::string(owner), std::string(clip), loop, muted});
    // With `firstVoice_` at 1 and two entries recorded, the next gets 1 + 3 - 1 = 3.
    return firstVoice_ + static_cast<int>(played_.size()) - 1;
}

void RecordingAudioOutput::stop(int) {}

void RecordingAudioOutput::setMuted(int voice, bool muted) {
    const int index = voice - firstVoice_;
    if (index >= 0 && index < static_cast<int>(played_.size())) played_[static_cast<std::size_t>(index)].muted = muted;
}

void RecordingAudioOutput::clear() {
    // Skips the numbers already given out, so `setMuted` with an old voice falls below the range
    // instead of hitting a new entry.
    firstVoice_ += static_cast<int>(played_.size());
    played_.clear();
    played_.shrink_to_fit();
}

int RecordingAudioOutput::audibleCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const Played& p) { return p.clip == clip && !p.muted; }));
}

void AudioSource::Play() {
    // A loop still playing is stopped before its number is overwritten, or nothing could stop it
    // later.
    Stop();
    voice_ = engine().audio().start(gameObject().name(), clip, loop, volume, mute);
    voiceMuted_ = mute;
    // Only a looping voice is tracked; one-off sounds end by themselves.
    if (!loop) voice_ = 0;
    setUpdating(voice_ != 0);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    // The voice number is dropped, so neither `Stop` nor a later change of `mute` reaches this
    // sound.
    engine().audio().start(gameObject().name(), oneShotClip, false, volume, mute);
}

void AudioSource::Stop() {
    if (voice_ != 0) engine().audio().stop(voice_);
    voice_ = 0;
    setUpdating(false);
}

void AudioSource::Update() {
    if (voice_ != 0 && voiceMuted_ != mute) {
        engine().audio().setMuted(voice_, mute);
        voiceMuted_ = mute;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace platform
