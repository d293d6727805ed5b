#pragma once

namespace platform::sdl {

/// A rectangle of output pixels, origin top-left.
struct Viewport {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

/// The largest rectangle of the design's aspect that fits an output of this size, centred; the rest of
/// the output is letterbox bars. The design is the portrait one, or the landscape one on an output
/// wider than 1 : 1.2.
Viewport letterbox(int outputWidth, int outputHeight);

/// Makes `Screen` the viewport's size: the game's screen is the letterboxed area, not the whole output.
void useViewport(const Viewport& viewport);

} // namespace platform::sdl
