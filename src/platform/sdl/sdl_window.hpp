#pragma once

#include <SDL.h>

#include "platform/sdl/viewport.hpp"

namespace platform::sdl {

/// The desktop window and its renderer: resizable, portrait by default, drawing at the full pixel
/// density of the screen it is on.
class Window {
public:
    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 800;

    /// Opens the window; `ok()` tells whether it worked (SDL's error says why not).
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    /// Window size in window coordinates (what mouse events use).
    SDL_Point size() const;
    /// Output size in pixels (larger than `size()` on a high-density screen).
    SDL_Point drawableSize() const;
    /// Where the design is drawn on the output, in output pixels.
    Viewport viewport() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace platform::sdl
