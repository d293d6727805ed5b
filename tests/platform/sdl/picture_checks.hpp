#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ios>

#include <gtest/gtest.h>

#include "art/image.hpp"
#include "platform/sdl/offscreen_target.hpp"

/// The largest difference of one colour channel (alpha ignored).
inline int channelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu));
        worst = d > worst ? d : worst;
    }
    return worst;
}

/// Colours that a person would not tell apart: every channel within `tolerance`.
inline ::testing::AssertionResult looksLike(std::uint32_t actual, std::uint32_t expected, int tolerance = 8) {
    if (channelDistance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "colour 0x" << (actual & 0xFFFFFFu) << " where 0x"
                                         << (expected & 0xFFFFFFu) << " was expected";
}

/// How much of a sprite's art is seen on a picture: the art's flat, opaque places (where drawing at
/// another size cannot change the colour) are looked up where the sprite would put them.
struct SpriteSighting {
    int places = 0;   // flat opaque places of the art that were looked at
    int matching = 0; // those the picture shows in the art's colour
    double share() const { return places == 0 ? 0.0 : static_cast<double>(matching) / places; }
};

/// `centreX`, `centreY`, `width` and `height` are where the sprite would be, in picture pixels.
inline SpriteSighting sightSprite(const platform::sdl::OffscreenTarget& shot, const art::Image& art, float centreX,
                                  float centreY, float width, float height, int tolerance = 16) {
    // Art pixels around a place that must share its colour: what one picture pixel's filtering reaches.
    const float artPerPixel = static_cast<float>(art.width) / width;
    const int radius = static_cast<int>(std::ceil(artPerPixel / 2)) + 1;
    auto flat = [&](int x, int y) {
        const std::uint32_t c = art.pixel(x, y);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const std::uint32_t n = art.pixel(x + dx, y + dy);
                if (art::alphaOf(n) != 255 || channelDistance(n, c) > 10) return false;
            }
        return true;
    };
    SpriteSighting seen;
    for (int y = radius; y < art.height - radius; ++y)
        for (int x = radius; x < art.width - radius; ++x) {
            if (!flat(x, y)) continue;
            const float px = centreX + ((static_cast<float>(x) + 0.5f) / static_cast<float>(art.width) - 0.5f) * width;
            const float py =
                centreY + ((static_cast<float>(y) + 0.5f) / static_cast<float>(art.height) - 0.5f) * height;
            ++seen.places;
            seen.matching +=
                channelDistance(shot.pixel(static_cast<int>(px), static_cast<int>(py)), art.pixel(x, y)) <= tolerance;
        }
    return seen;
}
