#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/audio.hpp"

namespace platform::sdl {

/// Sound whose device opens only once the first frame is on screen, as opening one (or failing to)
/// can take longer than the whole first frame. Looping voices started before then (a scene's music)
/// begin when the device opens; one-off sounds from before are not heard.
class AudioAfterStart : public AudioOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    explicit AudioAfterStart(Opener opener) : opener_(std::move(opener)) {}

    /// Opens the device and starts the looping voices waiting for it. Later calls do nothing.
    void open();
    bool opened() const { return device_ != nullptr; }

    int start(std::string_view owner, std::string_view clip, bool loop, float volume, bool muted) override;
    void stop(int voice) override;
    void setMuted(int voice, bool muted) override;

private:
    struct Waiting {
        std::string owner, clip;
        float volume = 1;
        bool muted = false;
    };

    Opener opener_;
    std::unique_ptr<AudioOutput> device_;
    std::map<int, Waiting> waiting_; // looping voices started before the device opened
    std::map<int, int> deviceVoice_; // our voice id -> the device's
    int nextVoice_ = 1;
};

} // namespace platform::sdl
