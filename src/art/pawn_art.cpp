#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/palette.hpp"
#include "art/seat_mark.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

constexpr int kSize = 96;

// Look 1: a standing pawn seen from the side, head, collar, body and base, with the seat's mark on its body.
Image standingPawn(int seat) {
    const std::uint32_t colour = palette::kSeatColours[static_cast<std::size_t>(seat)];
    Image img = Image::blank(kSize, kSize);
    Canvas c(img);
    const Shape parts[] = {
        RoundedRect{14, 72, 68, 16, 8},                    // base
        Polygon{{{37, 36}, {59, 36}, {70, 76}, {26, 76}}}, // body
        RoundedRect{29, 38, 38, 9, 4.5f},                  // collar
        Circle{48, 24, 16},                                // head
    };
    c.glow(RoundedRect{16, 82, 64, 8, 4}, 6, 0x55000000);       // shadow on the ground
    for (const Shape& s : parts) c.stroke(s, 6, palette::kInk); // outline: the fills below cover the inner half
    const Paint body = Paint::vertical(shade(colour, 0.22f), 16, shade(colour, -0.22f), 80);
    for (const Shape& s : parts) c.fill(s, body);
    c.fill(RoundedRect{14, 72, 68, 16, 8}, Paint::vertical(shade(colour, -0.1f), 72, shade(colour, -0.35f), 88));
    c.fill(Circle{42, 18, 6}, 0x99FFFFFF);              // highlight on the head
    c.fill(Segment{{39, 44}, {33, 70}, 4}, 0x4DFFFFFF); // and down the body
    drawSeatMark(c, seat, 48, 61, 21, seatMarkInk(seat));
    return img;
}

// Look 2: a round token seen from above, rim, face, ring and the seat's mark in the middle.
Image token(int seat) {
    const std::uint32_t colour = palette::kSeatColours[static_cast<std::size_t>(seat)];
    Image img = Image::blank(kSize, kSize);
    Canvas c(img);
    const float m = kSize / 2.0f;
    c.glow(Circle{m, m + 3, 40}, 5, 0x66000000);
    c.fill(Circle{m, m, 42}, palette::kInk);
    c.fill(Circle{m, m, 39}, shade(colour, -0.28f));
    c.fill(Circle{m, m, 32}, Paint::vertical(shade(colour, 0.2f), m - 32, shade(colour, -0.12f), m + 32));
    c.stroke(Circle{m, m, 25}, 2.5f, withAlpha(seatMarkInk(seat), 0.55f));
    c.stroke(Circle{m, m, 35.5f}, 2, 0x40FFFFFF);
    drawSeatMark(c, seat, m, m, 26, seatMarkInk(seat));
    c.fill(Segment{{m - 24, m - 14}, {m - 12, m - 26}, 5}, 0x66FFFFFF);
    return img;
}

} // namespace

void addPawnArt(SpriteTable& t) {
    for (int seat = 0; seat < 4; ++seat) {
        const auto i = static_cast<std::size_t>(seat);
        t.push_back({std::string(sprite::kPawn[i]), [seat] { return standingPawn(seat); }});
        t.push_back({std::string(sprite::kPawn2[i]), [seat] { return token(seat); }});
    }
}

} // namespace art
