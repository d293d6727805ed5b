#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/engine/image.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/viewport.hpp"

namespace platform::sdl {

/// A picture in memory drawn by SDL's software renderer: no window and no video driver needed.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// The letterboxed viewport on this picture; also what `Screen` is set to while rendering.
    Viewport viewport() const { return letterbox(surface_->w, surface_->h); }
    /// Sets `Screen` to the viewport and draws what the current engine shows now.
    void render();
    /// The picture, as 0xAARRGGBB pixels with row 0 at the top.
    Image image() const;
    std::uint32_t pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> drawer_;
};

} // namespace platform::sdl
