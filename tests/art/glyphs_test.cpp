/*
 * Tests text and icon rendering through the size and pixels of the returned images. Rendered text
 * is compared with textWidth and with a second rendering, while icons go through inkOf, which
 * reduces an image to the bounds of its visible pixels. Margin, size and centring then become
 * arithmetic on four integers.
 */
#include "art/glyphs.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace art {
namespace {

struct Ink {
    int x0, y0, x1, y1; // bounding box of visible pixels, inclusive
};

Ink inkOf(const Image& img) {
    // The box starts inverted, so the first visible pixel sets all four sides. Without one, x1
    // stays -1, which the icon test checks before it uses the box.
    Ink ink{img.width, img.height, -1, -1};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (alphaOf(img.pixel(x, y)) > 0)
                ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y)};
    return ink;
}

TEST(Glyphs, TextIsAsWideAsMeasuredAndGrowsWithItsLength) {
    const TextStyle style{Face::Bold, 40, 0xFF102030};
    const Image shortText = renderText("Red", style);
    const Image longText = renderText("Red wins!", style);
    EXPECT_EQ(shortText.width, textWidth("Red", style));
    EXPECT_EQ(longText.width, textWidth("Red wins!", style));
    EXPECT_GT(longText.width, shortText.width * 2);
    EXPECT_EQ(shortText.height, longText.height); // one line height whatever the letters
    EXPECT_GE(shortText.height, 40);
    // Ink takes the requested colour; only alpha carries the glyph shapes.
    for (std::uint32_t p : shortText.pixels)
        if (alphaOf(p) > 0) {
            ASSERT_EQ(p & 0x00FFFFFFu, 0x00102030u);
        }
}

TEST(Glyphs, EmptyTextGivesAnEmptyImage) {
    EXPECT_TRUE(renderText("", {}).empty());
    EXPECT_EQ(textWidth("", {}), 0);
}

TEST(Glyphs, OutlineIsTheGlyphsGrownOutwards) {
    const Image body = renderText("O", {Face::Bold, 60});
    const Image rim = renderText("O", {Face::Bold, 60, 0xFFFFFFFF, 4});
    // A rim of 4 grows both sides, 2 * 4 = 8; one pixel less still passes.
    EXPECT_GE(rim.width, body.width + 8 - 1);
    EXPECT_GE(rim.height, body.height + 8 - 1);
}

TEST(Glyphs, IconIsCentredInItsBoxWithAMargin) {
    for (char32_t codepoint : {U'\uf015', U'\uf04b', U'\uf183'}) { // a wide, a pointed and a tall glyph
        const Image icon = renderIcon(codepoint, 96);
        ASSERT_EQ(icon.width, 96);
        ASSERT_EQ(icon.height, 96);
        const Ink ink = inkOf(icon);
        ASSERT_GE(ink.x1, 0) << "nothing drawn for " << static_cast<unsigned>(codepoint);
        EXPECT_GE(std::min(ink.x0, ink.y0), 3);
        EXPECT_LE(std::max(ink.x1, ink.y1), 92);
        EXPECT_GE(std::max(ink.x1 - ink.x0, ink.y1 - ink.y0), 70) << "the larger side fills most of the box";
        // Pixels run from 0 to 95, so a centred box has x0 + x1 = 95. A tolerance of 2 on the sum
        // lets the centre be off by one pixel.
        EXPECT_NEAR(ink.x0 + ink.x1, 95, 2);
        EXPECT_NEAR(ink.y0 + ink.y1, 95, 2);
    }
}

} // namespace
} // namespace art
