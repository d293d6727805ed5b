#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.hpp"

/// The SDL2 entry points: the desktop window, the display check and offscreen screenshots.
namespace platform::sdl {

/// The size of a picture in pixels: the portrait design's by default.
struct PictureSize {
    int width = 720;
    int height = 1280;
};

/// Opens the window where and as large as it was when the last run closed (kept in the preferences), or
/// `size` large when it is given; loads `firstScene` and runs frames until the window is closed, the game
/// quits or `frames` frames have been shown, then keeps the window's size and place. Returns the process
/// exit code.
int runDesktop(Engine& engine, int firstScene, std::optional<int> frames = std::nullopt,
               std::optional<PictureSize> size = std::nullopt);

/// What the display check found: no display named at all (or only SDL's dummy and offscreen drivers),
/// a real display (X11 or Wayland) that opens, or one that is named but does not open, with SDL's reason.
/// A usable display leaves SDL's video started for the window (`runDesktop` ends it).
struct DisplayCheck {
    enum class Result { None, Usable, Broken };
    Result result = Result::None;
    std::string error;
};
DisplayCheck checkDisplay();
/// Whether checkDisplay() finds a usable display.
bool hasDisplay();

/// Changes the loaded scene before the picture is taken (shows a dialog, say); false when it cannot.
using ScreenshotStep = std::function<bool(Engine&)>;

/// Loads scene `scene` into `engine` (scenes registered, no backend attached), runs it headless for
/// `frames` frames on the virtual clock as if in a window of `size`, and writes what it shows to a PNG.
/// With `before`, that runs after those frames and the scene settles for half a second more.
/// No window or display is needed.
bool renderScreenshot(Engine& engine, int scene, const std::string& pngPath, int frames, PictureSize size = {},
                      const ScreenshotStep& before = {});

} // namespace platform::sdl
