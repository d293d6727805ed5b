/*
 * Creates an SDL window, then a renderer on it, and asks SDL afresh for sizes and position at each
 * call. The viewport is worked out from the renderer's output pixels, not from the window's size.
 */
#include "platform/sdl/sdl_window.hpp"

namespace platform::sdl {

Window::Window(const WindowShape& shape) {
    const SDL_Point at = shape.position.value_or(SDL_Point{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED});
    window_ = SDL_CreateWindow("Tablorix", at.x, at.y, shape.width, shape.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The renderer stays null as well, so `ok()`, which looks at the renderer alone, covers both
    // failures.
    if (window_ == nullptr) return;
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // No GPU (a virtual X server, a remote session): SDL's software renderer still draws everything.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

Window::~Window() {
    // The renderer goes before the window it draws into; either may be null after a failed start.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

SDL_Point Window::size() const {
    SDL_Point p{};
    SDL_GetWindowSize(window_, &p.x, &p.y);
    return p;
}

WindowShape Window::shape() const {
    WindowShape shape;
    SDL_GetWindowSize(window_, &shape.width, &shape.height);
    SDL_Point at{};
    SDL_GetWindowPosition(window_, &at.x, &at.y);
    shape.position = at;
    return shape;
}

SDL_Point Window::drawableSize() const {
    SDL_Point p{};
    SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
    return p;
}

Viewport Window::viewport() const {
    const SDL_Point d = drawableSize();
    return letterbox(d.x, d.y);
}

} // namespace platform::sdl
