/*
 * Fits the design's aspect into an output by giving up either width or height, and publishes the
 * result as the screen size.
 */
#include "platform/sdl/viewport.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/camera.hpp"

namespace platform::sdl {

Viewport letterbox(int outputWidth, int outputHeight) {
    // An output of zero size counts as one pixel, which keeps the divisions below defined.
    const int w = std::max(outputWidth, 1);
    const int h = std::max(outputHeight, 1);
    const double aspect = arrangementFor(w, h) == Arrangement::Landscape
                              ? 1 / static_cast<double>(Camera::kPortraitAspect)
                              : Camera::kPortraitAspect;
    if (static_cast<double>(w) / h > aspect) {
        const int vw = std::max(1, static_cast<int>(std::lround(h * aspect)));
        // An odd spare pixel goes to the right: 1000 wide with `vw` 451 leaves bars of 274 and
        // 275.
        return {(w - vw) / 2, 0, vw, h};
    }
    const int vh = std::max(1, static_cast<int>(std::lround(w / aspect)));
    return {0, (h - vh) / 2, w, vh};
}

void useViewport(const Viewport& viewport) {
    Screen::width = viewport.w;
    Screen::height = viewport.h;
}

} // namespace platform::sdl
