#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/sdl/audio_after_start.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/redraw_check.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace platform::sdl {

/// The game in a desktop window or a browser's canvas. SDL's video must be initialised first; audio is opened
/// here once the first frame is on screen (and left silent when there is no device).
class DesktopApp {
public:
    /// Opens a window of `shape` (a browser's canvas takes its own size).
    DesktopApp(Engine& engine, int firstScene, const WindowShape& shape = {});
    /// Gives the engine a silent audio output back, so nothing reaches the mixer after it has closed.
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    bool ok() const { return window_->ok(); }
    SDL_Window* window() const { return window_->window(); }
    WindowShape windowShape() const { return window_->shape(); }

    /// One whole frame: window events into input, the engine's frame and drawing (when the picture has
    /// changed). False once the window is closed or the game has asked to quit. The desktop loop waits
    /// for the next frame between calls; the browser calls it from its animation callback when one is due.
    bool runFrame();
    /// Sleeps until the next frame is due (the desktop loop).
    void waitForNextFrame() { pacer_.waitForNextFrame(); }
    /// Whether the next frame is due; the browser's animation callback may come more often than frames.
    bool frameDue() const { return pacer_.due(); }
    /// Frames drawn and shown so far; a quiet screen adds none.
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    PointerMapping mapping() const;

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    InputFeeder input_;
    FramePacer pacer_;
    RedrawCheck redraw_;
    AudioAfterStart* audio_ = nullptr; // owned by the engine
    std::uint64_t framesDrawn_ = 0;
};

} // namespace platform::sdl
