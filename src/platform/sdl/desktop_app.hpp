#pragma once

#include <memory>

#include "platform/engine.hpp"
#include "platform/sdl/audio_after_start.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/redraw_check.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_renderer.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace platform::sdl {

/// The game in a desktop window. SDL's video must be initialised first; audio is opened here once the
/// first frame is on screen (and left silent when there is no device).
class DesktopApp {
public:
    DesktopApp(Engine& engine, int firstScene);
    /// Gives the engine a silent audio output back, so nothing reaches the mixer after it has closed.
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    bool ok() const { return window_.ok(); }

    /// One whole frame: window events into input, the engine's frame, drawing (when the picture has
    /// changed), then waiting for the next frame's time. False once the window is closed or the game has asked to quit.
    /// This is all a host loop calls, so a browser can drive it frame by frame.
    bool runFrame();

private:
    PointerMapping mapping() const;

    Engine& engine_;
    Window window_;
    std::unique_ptr<Renderer> renderer_;
    InputFeeder input_;
    FramePacer pacer_;
    RedrawCheck redraw_;
    AudioAfterStart* audio_ = nullptr; // owned by the engine
    bool firstShown_ = false;
};

} // namespace platform::sdl
