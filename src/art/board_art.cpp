/*
 * Draws the board's pictures from shapes: backdrop, centre, cells, safe marker and yards.
 * addBoardArt draws nothing itself; it puts a path and a builder for each picture into the sprite
 * table, and a builder paints a new image whenever it is called. The backdrop, centre, track cell
 * and yard come in two looks, whose colours are mostly in kLooks, while home cells, start cells
 * and the safe marker have one version. Seat numbers index the palette, the seat marks and the
 * path arrays alike, so their order must agree.
 */
#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/palette.hpp"
#include "art/seat_mark.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

constexpr int kCell = 64;    // one board unit
constexpr int kPlate = 768;  // the board's backdrop
constexpr int kCentre = 192; // three units
constexpr int kYard = 256;   // four units

// What differs between the two board looks.
struct Look {
    // The top byte of each colour is its opacity: the patterns, at 0x26 and 0x18, are faint, and
    // the other colours are opaque.
    std::uint32_t plateTop, plateBottom, pattern, border;
    std::uint32_t cellFill, cellBorder;
    float cellRadius;
    bool second; // the second look: striped plate, shaded triangles, dark centre; the first has a dot grid
};

// Index 0 is the first look and 1 the second; yard takes the same index as its look argument.
constexpr Look kLooks[2] = {
    {0xFFFFF8E1, 0xFFFFECB3, 0x26795548, 0xFF455A64, 0xFFFFFFFF, 0xFF90A4AE, 6, false},
    {0xFF283593, 0xFF1A237E, 0x18FFFFFF, 0xFFFFC107, 0xFFE8EAF6, 0xFF3949AB, 16, true},
};

// Layers go on from back to front: body, pattern, clip, then the two border lines. The stripes are
// not limited to the body when drawn, so the clip has to follow them.
Image plate(const Look& look) {
    Image img = Image::blank(kPlate, kPlate);
    Canvas c(img);
    const auto size = static_cast<float>(kPlate);
    const RoundedRect body{8, 8, size - 16, size - 16, 48};
    c.fill(body, Paint::vertical(look.plateTop, 0, look.plateBottom, size));
    if (look.second) {
        c.stripes(34, 10, look.pattern);
    } else {
        // Dot centres run from 40 to 712 in steps of 32, since 744 is past the limit of 736: 22
        // each way.
        for (float y = 40; y < size - 32; y += 32)
            for (float x = 40; x < size - 32; x += 32) c.fill(Circle{x, y, 3}, look.pattern);
    }
    c.clip(body); // the pattern stays on the plate
    // Stroked after the clip, so the trimming of the pattern cannot cut into the border.
    c.stroke(body, 12, look.border);
    c.stroke(RoundedRect{28, 28, size - 56, size - 56, 32}, 3, withAlpha(look.border, 0.5f));
    return img;
}

// Four triangles, each with one side of the square as its base, meet in the middle. Seat 0 takes
// the bottom side, with corners (0, 192), (192, 192) and (96, 96); the others follow
// anticlockwise.
Image centre(const Look& look) {
    Image img = Image::blank(kCentre, kCentre);
    Canvas c(img);
    const auto s = static_cast<float>(kCentre);
    const Point tl{0, 0}, tr{s, 0}, br{s, s}, bl{0, s}, mid{s / 2, s / 2};
    const Point sides[4][2] = {{bl, br}, {br, tr}, {tr, tl}, {tl, bl}}; // Red, Blue, Yellow, Green
    for (int seat = 0; seat < 4; ++seat) {
        const std::uint32_t colour = palette::kSeatColours[static_cast<std::size_t>(seat)];
        c.fill(Polygon{{sides[seat][0], sides[seat][1], mid}},
               look.second ? Paint::vertical(shade(colour, 0.25f), 0, shade(colour, -0.2f), s) : Paint(colour));
    }
    // The diagonals cover the seams between the triangles, and the disc drawn after them covers
    // their crossing.
    c.fill(Segment{tl, br, 4}, look.cellFill);
    c.fill(Segment{tr, bl, 4}, look.cellFill);
    if (look.second) {
        c.fill(Circle{mid.x, mid.y, 30}, look.plateBottom);
        c.stroke(Circle{mid.x, mid.y, 30}, 4, look.border);
        c.fill(star(mid.x, mid.y + 2, 20, 9), look.border);
    } else {
        c.fill(Circle{mid.x, mid.y, 26}, palette::kWhite);
        c.stroke(Circle{mid.x, mid.y, 26}, 3, look.border);
        c.fill(star(mid.x, mid.y + 2, 17, 7.5f), palette::kAmber);
    }
    c.stroke(RoundedRect{0, 0, s, s, 0}, 6, look.border);
    return img;
}

// A plain cell in the given fill, with a border a shade darker.
Image cell(std::uint32_t fill, std::uint32_t border, float radius) {
    Image img = Image::blank(kCell, kCell);
    Canvas c(img);
    // An inset of 2 leaves a 60-pixel box, so neighbouring cells show a small gap between them.
    const RoundedRect box{2, 2, kCell - 4.0f, kCell - 4.0f, radius};
    c.fill(box, Paint::vertical(shade(fill, 0.12f), 0, fill, kCell));
    c.stroke(box, 3, border);
    return img;
}

// Paints over a finished cell, so the ring and the seat's mark lie on top of its fill and border.
// The corner radius is the first look's, as this cell has no second version.
Image startCell(int seat) {
    const std::uint32_t colour = palette::kSeatColours[static_cast<std::size_t>(seat)];
    Image img = cell(colour, shade(colour, -0.35f), kLooks[0].cellRadius);
    Canvas c(img);
    const float m = kCell / 2.0f;
    c.stroke(Circle{m, m, 21}, 4, withAlpha(seatMarkInk(seat), 0.9f));
    drawSeatMark(c, seat, m, m, 22, seatMarkInk(seat));
    return img;
}

// Draws only a ring and a star, with no cell behind them, so it can be laid over a track cell of
// either look.
Image safeMarker() {
    Image img = Image::blank(kCell, kCell);
    Canvas c(img);
    const float m = kCell / 2.0f;
    c.stroke(Circle{m, m, 24}, 3, 0xC0607D8B);
    c.fill(star(m, m + 2, 21, 9), 0xFF78909C);
    c.fill(star(m - 1, m + 0.5f, 10, 4.5f), 0x50FFFFFF);
    return img;
}

// Both looks share the pawn spots and the seat mark; only the ground beneath them and the spot
// colours differ. The ground must be painted first, as it would cover the spots.
Image yard(int seat, int look) {
    const std::uint32_t colour = palette::kSeatColours[static_cast<std::size_t>(seat)];
    Image img = Image::blank(kYard, kYard);
    Canvas c(img);
    const auto s = static_cast<float>(kYard);
    const float m = s / 2;
    const RoundedRect outer{4, 4, s - 8, s - 8, 28};
    if (look == 0) {
        c.fill(outer, colour);
        c.stroke(outer, 6, shade(colour, -0.35f));
        const RoundedRect inner{36, 36, s - 72, s - 72, 22};
        c.fill(inner, palette::kWhite);
        c.stroke(inner, 4, shade(colour, -0.2f));
    } else {
        c.fill(outer, Paint::vertical(shade(colour, 0.25f), 0, shade(colour, -0.25f), s));
        c.stripes(28, 9, 0x18FFFFFF);
        // Cuts the stripes back to the yard's rounded shape before the border goes on.
        c.clip(outer);
        c.stroke(outer, 8, kLooks[1].border);
        c.fill(Circle{m, m, 96}, kLooks[1].cellFill);
        c.stroke(Circle{m, m, 96}, 5, kLooks[1].border);
    }
    const std::uint32_t spot = look == 0 ? mix(colour, palette::kWhite, 0.55f) : mix(colour, palette::kWhite, 0.3f);
    for (float dy : {-1.0f, 1.0f})
        for (float dx : {-1.0f, 1.0f}) {
            // Spot centres fall at 82 and 174. Their far edges reach about 65 + 27 = 92 from the
            // middle, just inside the second look's disc of radius 96.
            const float x = m + dx * 46, y = m + dy * 46;
            c.fill(Circle{x, y, 27}, spot);
            c.stroke(Circle{x, y, 27}, 4, look == 0 ? colour : shade(colour, -0.3f));
        }
    drawSeatMark(c, seat, m, m, 22, shade(colour, -0.3f));
    return img;
}

} // namespace

// Each path should be added once: ArtBook takes the first entry that matches, so a later one with
// the same path would never be drawn. The order of the calls is also the order in which
// spritePaths lists them.
void addBoardArt(SpriteTable& t) {
    t.push_back({std::string(sprite::kBoardBackground), [] { return plate(kLooks[0]); }});
    t.push_back({std::string(sprite::kBoardBackground2), [] { return plate(kLooks[1]); }});
    t.push_back({std::string(sprite::kBoardCentre), [] { return centre(kLooks[0]); }});
    t.push_back({std::string(sprite::kBoardCentre2), [] { return centre(kLooks[1]); }});
    for (int look = 0; look < 2; ++look) {
        const Look& l = kLooks[look];
        // The builder runs after this loop has ended, so it captures a copy of the look.
        t.push_back({std::string(look == 0 ? sprite::kCellTrack : sprite::kCellTrack2),
                     [l] { return cell(l.cellFill, l.cellBorder, l.cellRadius); }});
    }
    for (int seat = 0; seat < 4; ++seat) {
        // The builders below capture seat or colour by value for the same reason; i is needed only
        // while the paths are picked.
        const auto i = static_cast<std::size_t>(seat);
        const std::uint32_t colour = palette::kSeatColours[i];
        t.push_back({std::string(sprite::kCellHome[i]), [colour] {
                         return cell(mix(colour, palette::kWhite, 0.25f), shade(colour, -0.35f), kLooks[0].cellRadius);
                     }});
        t.push_back({std::string(sprite::kCellStart[i]), [seat] { return startCell(seat); }});
        t.push_back({std::string(sprite::kYard[i]), [seat] { return yard(seat, 0); }});
        t.push_back({std::string(sprite::kYard2[i]), [seat] { return yard(seat, 1); }});
    }
    t.push_back({std::string(sprite::kCellSafeMarker), safeMarker});
}

} // namespace art
