#pragma once

#include <SDL.h>

#include <vector>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/gui.hpp"

namespace platform::sdl {

/// What a frame showed: its items and labels in draw order, each with the box of viewport pixels it
/// can have touched.
struct ShownFrame {
    DrawList items;
    std::vector<SDL_Rect> itemBoxes;
    std::vector<GuiLabel> labels;
    std::vector<SDL_Rect> labelBoxes;
};

/// Where `now` can look different from `before` through the same camera: the old and new boxes of every
/// item that appeared, went or changed its look or draw order, and of every label that is not the same
/// at its place in the list. Overlapping boxes are joined and all are clipped to `area`; none is empty.
std::vector<SDL_Rect> changedRegions(const ShownFrame& before, const ShownFrame& now, SDL_Rect area);

/// The pixels the boxes cover (they do not overlap).
long long coveredPixels(const std::vector<SDL_Rect>& boxes);

} // namespace platform::sdl
