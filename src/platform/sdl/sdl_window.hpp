#pragma once

#include <optional>

#include <SDL.h>

#include "platform/sdl/viewport.hpp"

namespace platform::sdl {

/// A window's size in window coordinates and its place on the desktop (centred when there is none).
struct WindowShape {
    int width = 450;
    int height = 800;
    std::optional<SDL_Point> position;
};

/// The desktop window and its renderer: resizable, portrait by default, drawing at the full pixel
/// density of the screen it is on.
class Window {
public:
    static constexpr int kDefaultWidth = WindowShape{}.width;
    static constexpr int kDefaultHeight = WindowShape{}.height;
    static constexpr int kMinimumWidth = 180;
    static constexpr int kMinimumHeight = 320;

    /// Opens the window; `ok()` tells whether it worked (SDL's error says why not).
    explicit Window(const WindowShape& shape = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    /// Window size in window coordinates (what mouse events use).
    SDL_Point size() const;
    /// Its size and place now.
    WindowShape shape() const;
    /// Output size in pixels (larger than `size()` on a high-density screen).
    SDL_Point drawableSize() const;
    /// Where the design is drawn on the output, in output pixels.
    Viewport viewport() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace platform::sdl
