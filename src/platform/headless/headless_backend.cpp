/*
 * Gives the engine a recording audio output and advances it in frames of fixed length.
 */
#include "platform/headless/headless_backend.hpp"

#include <cmath>

namespace platform {

HeadlessBackend::HeadlessBackend(Engine& engine) : engine_(engine) {
    auto recorder = std::make_unique<RecordingAudioOutput>();
    // Taken before the move hands ownership to the engine; audio() relies on the engine keeping
    // that output.
    audio_ = recorder.get();
    engine_.setAudioOutput(std::move(recorder));
}

void HeadlessBackend::step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.frame(kFrameSeconds);
}

void HeadlessBackend::runFor(double seconds) { step(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6))); }

} // namespace platform
