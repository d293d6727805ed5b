#pragma once

#include <cstdint>

#include "art/palette.hpp"
#include "platform/engine/vec.hpp"

/// Contrast between colours as the web's accessibility guidelines measure it, for choosing text and icon
/// colours that stay readable on coloured plates.
namespace art {

/// From 1 (the same luminance) to 21 (black on white); `a` and `b` are 0xAARRGGBB, alpha ignored.
double contrastRatio(std::uint32_t a, std::uint32_t b);

/// Ink or white, whichever reads better on `plate`.
std::uint32_t readableOn(std::uint32_t plate);
/// The same for a tint: ink or white as a colour.
platform::Color readableOn(platform::Color plate);

} // namespace art
