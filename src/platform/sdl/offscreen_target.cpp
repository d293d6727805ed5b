/*
 * Draws the current engine's picture into a 32-bit surface and reads pixels back from it. Creation
 * can stop at the surface or the renderer, so ok() must hold before render() uses the drawer.
 */
#include "platform/sdl/offscreen_target.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"

namespace platform::sdl {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_ == nullptr) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ != nullptr) drawer_ = std::make_unique<Renderer>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    // Torn down in reverse order of creation: the drawer uses the renderer, which draws into the
    // surface.
    drawer_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenTarget::render() {
    const Viewport area = viewport();
    useViewport(area);
    drawer_->draw(engine().drawList(), Gui::labels(), Camera::main(), area);
    SDL_RenderPresent(renderer_);
}

Image OffscreenTarget::image() const {
    Image out = Image::blank(surface_->w, surface_->h);
    for (int y = 0; y < surface_->h; ++y)
        for (int x = 0; x < surface_->w; ++x) out.pixel(x, y) = pixel(x, y);
    return out;
}

std::uint32_t OffscreenTarget::pixel(int x, int y) const {
    // The pitch is a row's length in bytes and may include padding, so rows are stepped in bytes
    // before indexing pixels.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

} // namespace platform::sdl
