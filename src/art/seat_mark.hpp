#pragma once

#include <cstdint>

#include "art/canvas.hpp"

namespace art {

/// The shape that tells the seats apart without colour: Red a dot, Blue a square, Yellow a
/// triangle, Green a cross. `seat` is 0 to 3 in turn order; `size` is the mark's width in pixels.
void drawSeatMark(Canvas& canvas, int seat, float cx, float cy, float size, std::uint32_t ink);
/// Ink that stands out on the seat's colour: dark on yellow, white on the others.
std::uint32_t seatMarkInk(int seat);

} // namespace art
