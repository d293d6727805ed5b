/*
 * Draws a seat's mark from plain canvas shapes, centred on a given point, and picks the ink to go
 * with it.
 */
#include "art/seat_mark.hpp"

#include "art/palette.hpp"

namespace art {

void drawSeatMark(Canvas& canvas, int seat, float cx, float cy, float size, std::uint32_t ink) {
    // Proportions are taken from half the size: at size 26, h is 13 and the square is 20.8 wide.
    const float h = size / 2;
    switch (seat) {
    case 0: canvas.fill(Circle{cx, cy, h * 0.72f}, ink); break;
    case 1: canvas.fill(RoundedRect{cx - h * 0.8f, cy - h * 0.8f, h * 1.6f, h * 1.6f, 0}, ink); break;
    case 2: canvas.fill(regular(cx, cy + h * 0.15f, h * 0.95f, 3), ink); break;
    default:
        canvas.fill(Segment{{cx - h * 0.85f, cy}, {cx + h * 0.85f, cy}, h * 0.5f}, ink);
        canvas.fill(Segment{{cx, cy - h * 0.85f}, {cx, cy + h * 0.85f}, h * 0.5f}, ink);
        break;
    }
}

std::uint32_t seatMarkInk(int seat) { return seat == 2 ? palette::kInk : palette::kWhite; }

} // namespace art
