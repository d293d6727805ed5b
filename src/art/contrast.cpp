/*
 * Scores two colours by their relative luminance and uses the score to pick ink or white for a
 * plate.
 */
#include "art/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Undoes the sRGB transfer curve, since luminance is a weighted sum of linear light.
double channel(std::uint32_t argb, int shift) {
    const double c = static_cast<double>((argb >> shift) & 0xFFu) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t argb) {
    return 0.2126 * channel(argb, 16) + 0.7152 * channel(argb, 8) + 0.0722 * channel(argb, 0);
}

} // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 terms keep black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t readableOn(std::uint32_t plate) {
    // A tie goes to white.
    return contrastRatio(palette::kInk, plate) > contrastRatio(palette::kWhite, plate) ? palette::kInk
                                                                                       : palette::kWhite;
}

platform::Color readableOn(platform::Color plate) {
    // Clamped first, so an out-of-range channel cannot spill into its neighbour's bits.
    const auto byte = [](float c) { return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    return platform::Color::rgb(readableOn(0xFF000000u | byte(plate.r) << 16 | byte(plate.g) << 8 | byte(plate.b)));
}

} // namespace art
