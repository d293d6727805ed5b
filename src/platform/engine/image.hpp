/*
 * Holds a picture as one flat array of packed pixels, with helpers that split a pixel into
 * channels and join them again.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// An RGBA8 picture with straight (non-premultiplied) alpha, each pixel packed as 0xAARRGGBB.
/// Row 0 is the top row.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    static Image blank(int width, int height, std::uint32_t fill = 0);

    std::uint32_t& pixel(int x, int y) { return pixels[index(x, y)]; }
    std::uint32_t pixel(int x, int y) const { return pixels[index(x, y)]; }
    bool empty() const { return pixels.empty(); }

private:
    // Rows lie one after another: with width 10, pixel (3, 2) is at 2 * 10 + 3 = 23. Coordinates
    // are not checked, so callers must stay inside the picture.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

constexpr std::uint32_t alphaOf(std::uint32_t c) { return c >> 24; }
constexpr std::uint32_t redOf(std::uint32_t c) { return (c >> 16) & 0xffu; }
constexpr std::uint32_t greenOf(std::uint32_t c) { return (c >> 8) & 0xffu; }
constexpr std::uint32_t blueOf(std::uint32_t c) { return c & 0xffu; }
// Each channel must be at most 255; a green of 256 would set the lowest bit of red.
constexpr std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

} // namespace platform
