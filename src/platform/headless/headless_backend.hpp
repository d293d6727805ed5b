#pragma once

#include "platform/engine/engine.hpp"
#include "platform/services/audio.hpp"

namespace platform {

/// Drives an engine on a virtual clock of 1/60 s a frame, as fast as the machine allows: no window,
/// no sound (sounds are recorded), input only from what the caller queues.
class HeadlessBackend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessBackend(Engine& engine);

    void step(int frames = 1);
    /// Steps whole frames until at least `seconds` of app time have passed.
    void runFor(double seconds);
    RecordingAudioOutput& audio() { return *audio_; }
    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    RecordingAudioOutput* audio_;
};

} // namespace platform
