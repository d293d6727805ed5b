#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_window.hpp"
#include "platform/services/preferences.hpp"

namespace platform::sdl {

/// The window's size and place as the preferences keep them between launches. A size out of range gives the
/// default size and a place that shows too little of the window on every display gives a centred window,
/// each with one log line.
WindowShape rememberedShape(const Preferences& preferences, const std::vector<SDL_Rect>& displays);

/// Keeps the window's size and place for the next launch.
void rememberShape(Preferences& preferences, const WindowShape& shape);

/// The bounds of the displays SDL sees now.
std::vector<SDL_Rect> displayBounds();

} // namespace platform::sdl
