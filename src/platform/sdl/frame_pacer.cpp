/*
 * Works in performance-counter ticks, where a zero time means that no frame has begun. beginFrame
 * starts the grid, endFrame advances it, and the waiting and due checks compare the clock with it.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"

namespace platform::sdl {

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()) {}

Uint64 FramePacer::period() const {
    const int rate = Screen::targetFrameRate > 0 ? Screen::targetFrameRate : 60;
    return frequency_ / static_cast<Uint64>(rate);
}

float FramePacer::beginFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 elapsed = lastBegin_ == 0 ? period() : now - lastBegin_;
    lastBegin_ = now;
    if (due_ == 0) due_ = now;
    return std::min(0.25f, static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(frequency_)));
}

void FramePacer::endFrame() {
    due_ += period();
    const Uint64 now = SDL_GetPerformanceCounter();
    // Lateness of up to one period keeps the grid; beyond that it restarts at the present time.
    if (now > due_ && now - due_ > period()) due_ = now;
}

bool FramePacer::due() const { return due_ == 0 || SDL_GetPerformanceCounter() + period() / 4 >= due_; }

void FramePacer::waitForNextFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The division drops fractions of a millisecond.
    if (now < due_) SDL_Delay(static_cast<Uint32>((due_ - now) * 1000 / frequency_));
}

} // namespace platform::sdl
