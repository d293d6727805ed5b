/*
 * Draws the dice sprites: the six faces, a die in mid-throw, the pad and a soft ring. Each
 * function layers shapes from back to front on a blank image, and the rolling die reuses a
 * finished face as its source. addDiceArt only stores the functions, so nothing is drawn until an
 * entry's build is called.
 */
#include <array>
#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

constexpr int kFace = 96;

// Pip places on a 3 × 3 grid (column, row), for each value.
constexpr std::array<std::array<int, 12>, 6> kPips{{
    {1, 1},
    {0, 0, 2, 2},
    {0, 0, 1, 1, 2, 2},
    {0, 0, 2, 0, 0, 2, 2, 2},
    {0, 0, 2, 0, 1, 1, 0, 2, 2, 2},
    {0, 0, 2, 0, 0, 1, 2, 1, 0, 2, 2, 2},
}};

Image face(int value) {
    Image img = Image::blank(kFace, kFace);
    Canvas c(img);
    const RoundedRect body{6, 5, 84, 84, 17};
    // The shadow goes first and sits lower than the body, so it shows mainly below; it fades out
    // at 90 + 6 = 96, the image's bottom edge.
    c.glow(RoundedRect{8, 10, 80, 80, 16}, 6, 0x50000000);
    c.fill(body, Paint::vertical(palette::kWhite, 30, 0xFFE3E7EA, 90));
    c.stroke(body, 2.5f, 0xFFB0BEC5);
    c.stroke(RoundedRect{11, 9, 74, 74, 13}, 1.5f, 0x90FFFFFF);
    // value must be 1 to 6, as it indexes the table directly.
    const auto& pips = kPips[static_cast<std::size_t>(value - 1)];
    // Large plain pips set well apart, so each one stays a clear dot at a small size (a 3 never
    // blurs into a 2).
    for (int i = 0; i < value; ++i) {
        // Columns fall at 24, 48 and 72, and rows at 23, 47 and 71, so the middle pip sits at the
        // body's centre (48, 47).
        const float x = 24.0f + 24.0f * static_cast<float>(pips[static_cast<std::size_t>(2 * i)]);
        const float y = 23.0f + 24.0f * static_cast<float>(pips[static_cast<std::size_t>(2 * i + 1)]);
        c.fill(Circle{x, y, 9.5f}, palette::kInk);
    }
    return img;
}

// A die caught mid-throw: three turned copies fading behind the last one, and speed streaks.
Image rolling() {
    Image img = Image::blank(112, 112);
    Canvas c(img);
    const Image f = face(5);
    c.fill(Segment{{10, 30}, {34, 22}, 4}, 0x70FFFFFF);
    c.fill(Segment{{8, 56}, {30, 50}, 4}, 0x70FFFFFF);
    c.fill(Segment{{14, 82}, {34, 76}, 4}, 0x70FFFFFF);
    // The tint's alpha thins the older copies; drawing them first leaves the opaque one on top.
    c.draw(f, 50, 58, 0.92f, -0.75f, 0x40FFFFFF);
    c.draw(f, 56, 57, 0.94f, -0.45f, 0x80FFFFFF);
    c.draw(f, 62, 56, 0.96f, -0.2f);
    return img;
}

Image pad() {
    Image img = Image::blank(224, 128);
    Canvas c(img);
    const RoundedRect body{6, 6, 212, 116, 28};
    c.glow(body, 6, 0x40000000);
    c.fill(body, Paint::vertical(0xF0FFFFFF, 0, 0xE0ECEFF1, 128));
    c.stroke(body, 4, 0xFFCFD8DC);
    c.stroke(RoundedRect{14, 14, 196, 100, 22}, 2, 0x60B0BEC5);
    return img;
}

Image softRing() {
    Image img = Image::blank(128, 128);
    Canvas c(img);
    c.glow(Circle{64, 64, 44}, 18, 0xC0FFFFFF, 6);
    c.stroke(Circle{64, 64, 44}, 3, palette::kWhite);
    return img;
}

} // namespace

void addDiceArt(SpriteTable& t) {
    // The lambda captures value by copy, because it runs after the loop has ended.
    for (int value = 1; value <= 6; ++value)
        t.push_back(
            {std::string(sprite::kDiceFaces[static_cast<std::size_t>(value - 1)]), [value] { return face(value); }});
    t.push_back({std::string(sprite::kDiceRolling), rolling});
    t.push_back({std::string(sprite::kDiceBase), pad});
    t.push_back({std::string(sprite::kDiceGlow), softRing});
}

} // namespace art
