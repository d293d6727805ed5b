#pragma once

#include <functional>

#include "platform/engine/engine.hpp"

namespace platform::web {

/// Runs the game in the page's canvas through the same SDL backend as the desktop window: frames come
/// from the browser's animation callback (at most `Screen::targetFrameRate` a second, whatever the
/// display's refresh) and a frame is only drawn when the picture changed. `afterFrame` runs after each
/// frame. Returns at once; the browser keeps calling back until the game quits.
void runInBrowser(Engine& engine, int firstScene, std::function<void()> afterFrame);

} // namespace platform::web
