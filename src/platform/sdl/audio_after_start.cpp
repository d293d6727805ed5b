/*
 * Hands out its own voice numbers, so a caller's number works whether the voice is still waiting
 * or already on the device. Looping starts are recorded until open() replays them and maps each
 * started voice to the device's number, which stop and mute then look up.
 */
#include "platform/sdl/audio_after_start.hpp"

namespace platform::sdl {

void AudioAfterStart::open() {
    if (device_) return;
    device_ = opener_();
    // A voice the device refuses with 0 gets no mapping, so stopping or muting it later does
    // nothing.
    for (const auto& [voice, w] : waiting_)
        if (const int id = device_->start(w.owner, w.clip, true, w.volume, w.muted); id != 0) deviceVoice_[voice] = id;
    waiting_.clear();
}

int AudioAfterStart::start(std::string_view owner, std::string_view clip, bool loop, float volume, bool muted) {
    if (!device_) {
        if (!loop) return 0;
        const int voice = nextVoice_++;
        waiting_[voice] = {std::string(owner), std::string(clip), volume, muted};
        return voice;
    }
    const int id = device_->start(owner, clip, loop, volume, muted);
    if (id == 0) return 0;
    const int voice = nextVoice_++;
    // Only a looping voice is ever stopped or muted; a one-off sound ends by itself.
    if (loop) deviceVoice_[voice] = id;
    return voice;
}

void AudioAfterStart::stop(int voice) {
    waiting_.erase(voice);
    if (auto it = deviceVoice_.find(voice); it != deviceVoice_.end()) {
        device_->stop(it->second);
        deviceVoice_.erase(it);
    }
}

void AudioAfterStart::setMuted(int voice, bool muted) {
    // A waiting voice remembers the change and starts with it.
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.muted = muted;
    if (auto it = deviceVoice_.find(voice); it != deviceVoice_.end()) device_->setMuted(it->second, muted);
}

} // namespace platform::sdl
