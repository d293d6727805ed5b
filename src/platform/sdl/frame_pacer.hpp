#pragma once

#include <SDL.h>

namespace platform::sdl {

/// Keeps frames at `Screen::targetFrameRate` by sleeping between them, so a quiet screen costs little.
/// Frames are due on a fixed grid; one that runs late moves the grid instead of being made up for.
class FramePacer {
public:
    FramePacer();

    /// Seconds since the previous frame began (one frame's worth for the first), at most a quarter
    /// second so a stall does not turn into a jump.
    float beginFrame();
    /// Moves the grid on by one frame once a frame is done.
    void endFrame();
    /// Whether the next frame is due, give or take a quarter frame (a display's refresh wobbles).
    bool due() const;
    /// Sleeps until the next frame is due.
    void waitForNextFrame();

private:
    Uint64 period() const;

    Uint64 frequency_;
    Uint64 lastBegin_ = 0;
    Uint64 due_ = 0;
};

} // namespace platform::sdl
