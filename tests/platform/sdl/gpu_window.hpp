#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/gui.hpp"
#include "platform/sdl/sdl_renderer.hpp"

/// A hidden window drawn by SDL's GPU renderer (OpenGL; Mesa draws it on the CPU where there is no
/// graphics card), as the desktop game draws, with its picture read back. SDL's video must be started on
/// a driver that has one (the offscreen driver does).
class GpuWindow {
public:
    GpuWindow(int width, int height)
        : window_(SDL_CreateWindow("kept", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
        if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ != nullptr) drawer_ = std::make_unique<platform::sdl::Renderer>(renderer_);
    }
    ~GpuWindow() {
        drawer_.reset();
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
    }
    GpuWindow(const GpuWindow&) = delete;
    GpuWindow& operator=(const GpuWindow&) = delete;

    bool ok() const { return drawer_ != nullptr; }
    platform::sdl::Renderer& drawer() { return *drawer_; }

    /// Draws the engine's current frame in a viewport of the screen's size at the window's top-left.
    void draw() {
        drawer_->draw(platform::engine().drawList(), platform::Gui::labels(), platform::Camera::main(), viewport());
    }
    /// The viewport's pixels as 0xAARRGGBB, row by row from the top, as drawn before presenting.
    std::vector<std::uint32_t> picture() const {
        const platform::sdl::Viewport v = viewport();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(v.w) * static_cast<std::size_t>(v.h));
        const SDL_Rect area{v.x, v.y, v.w, v.h};
        SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), v.w * 4);
        return pixels;
    }

private:
    static platform::sdl::Viewport viewport() { return {0, 0, platform::Screen::width, platform::Screen::height}; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::Renderer> drawer_;
};
