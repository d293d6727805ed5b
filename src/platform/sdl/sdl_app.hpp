#pragma once

#include <optional>
#include <string>

#include "platform/engine.hpp"

/// The SDL2 entry points: the desktop window, the display check and offscreen screenshots.
namespace platform::sdl {

/// Opens the window, loads `firstScene` and runs frames until the window is closed, the game quits
/// or `frames` frames have been shown. Returns the process exit code.
int runDesktop(Engine& engine, int firstScene, std::optional<int> frames = std::nullopt);

/// Whether a real display (X11 or Wayland) can be opened; SDL's dummy and offscreen drivers don't count.
/// When there is one, SDL's video is left started for the window (`runDesktop` ends it).
bool hasDisplay();

/// Loads scene `scene` into `engine` (scenes registered, no backend attached), runs it headless for
/// `frames` frames on the virtual clock and writes what it shows, drawn at 720 × 1280, to a PNG.
/// No window or display is needed.
bool renderScreenshot(Engine& engine, int scene, const std::string& pngPath, int frames);

} // namespace platform::sdl
