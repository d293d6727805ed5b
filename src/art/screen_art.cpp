/*
 * Draws the full-screen pictures and the advert panels, and registers a drawing function for each
 * under its sprite path. Every picture is painted back to front on a blank image: background
 * gradient, then glows or panels, then text and marks, so the order of the canvas calls decides
 * what stays visible. Coordinates are fixed pixels of the image being drawn, so a change of image
 * size means changing the numbers in that function too.
 */
#include <cstdint>
#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/glyphs.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

// One row of the theme table: the sprite path and the two ends of its vertical gradient.
struct Backdrop {
    std::string_view path;
    std::uint32_t top, bottom;
};

// Calm themes: each a dark gradient of its accent's hue, so tinted buttons and white text stand out.
constexpr Backdrop kThemes[] = {
    {sprite::kTheme0, 0xFF3E6FD8, 0xFF0C2260},      // blue
    {sprite::kTheme1, 0xFF2E9E6E, 0xFF0B3A2A},      // green
    {sprite::kTheme2, 0xFFD0584A, 0xFF4E1622},      // warm red
    {sprite::kTheme3, 0xFFE0A630, 0xFF6B3E0E},      // golden
    {sprite::kThemeSpare1, 0xFF8458C8, 0xFF28124E}, // purple
    {sprite::kThemeSpare2, 0xFF66808E, 0xFF1F2A30}, // slate
};

// Soft round spots of light scattered at fixed places, as a faint pattern behind the UI.
void bokeh(Canvas& c, float w, float h, float strength) {
    // Each row holds x, y and radius as fractions. The radius is scaled by the width alone, which
    // keeps the spots round on a tall picture.
    constexpr float spots[][3] = {{0.18f, 0.12f, 0.16f}, {0.82f, 0.22f, 0.22f}, {0.3f, 0.45f, 0.1f},
                                  {0.75f, 0.6f, 0.18f},  {0.12f, 0.78f, 0.2f},  {0.55f, 0.9f, 0.14f}};
    // At 360 × 640 the first spot is centred at (64.8, 76.8), with a core radius of 34.56 and a
    // glow of 28.8.
    for (const auto& s : spots)
        c.glow(Circle{s[0] * w, s[1] * h, s[2] * w * 0.6f}, s[2] * w * 0.5f, withAlpha(palette::kWhite, strength));
}

Image theme(const Backdrop& b) {
    Image img = Image::blank(360, 640);
    Canvas c(img);
    c.fillAll(Paint::vertical(b.top, 0, b.bottom, 640));
    bokeh(c, 360, 640, 0.07f);
    return img;
}

Image splash() {
    Image img = Image::blank(720, 1280);
    Canvas c(img);
    c.fillAll(Paint::vertical(0xFF22357A, 0, 0xFF0E1433, 1280));
    const Point corners[] = {{0, 1280}, {720, 1280}, {720, 0}, {0, 0}}; // Red, Blue, Yellow, Green
    // The circles are centred on the picture's corners, so only a quarter of each lands inside it.
    // The corner order must match kSeatColours.
    for (std::size_t seat = 0; seat < 4; ++seat)
        c.glow(Circle{corners[seat].x, corners[seat].y, 160}, 220, withAlpha(palette::kSeatColours[seat], 0.55f));
    c.glow(Circle{360, 560, 100}, 220, 0x30FFFFFF);
    return img;
}

// Our own stand-in advert: nothing is fetched, the panel just says what it is.
Image banner() {
    Image img = Image::blank(720, 112);
    Canvas c(img);
    c.fill(RoundedRect{0, 0, 720, 112, 0}, Paint::vertical(0xFFF5F7F8, 0, 0xFFCFD8DC, 112));
    c.stroke(RoundedRect{2, 2, 716, 108, 10}, 4, palette::kSlate);
    c.fill(RoundedRect{22, 34, 72, 44, 10}, palette::kAmber);
    // (58, 56) is the middle of the amber badge: 22 + 72 / 2 across and 34 + 44 / 2 down.
    c.draw(renderText("AD", {Face::Bold, 28, palette::kWhite}), 58, 56);
    c.draw(renderText("Advertisement", {Face::Bold, 44, palette::kInk}), 390, 48);
    c.draw(renderText("Tablorix placeholder", {Face::Regular, 22, palette::kSlate}), 390, 88);
    return img;
}

Image interstitial() {
    Image img = Image::blank(720, 1280);
    Canvas c(img);
    c.fillAll(Paint::vertical(0xFF37474F, 0, 0xFF1C262B, 1280));
    const RoundedRect card{60, 180, 600, 880, 44};
    // The shadow goes down before the card, whose fill then covers the part beneath it.
    c.glow(card, 24, 0x60000000);
    c.fill(card, Paint::vertical(palette::kWhite, 180, palette::kPaper, 1060));
    c.stroke(card, 6, palette::kAmber);
    c.draw(renderText("Advertisement", {Face::Bold, 64, palette::kInk}), 360, 290);
    const Point mid{360, 600};
    // Starts at the bottom left and runs along the bottom edge first, so seat 0 gets the bottom
    // triangle and the others follow: right, top, left.
    const Point corners[] = {{220, 740}, {500, 740}, {500, 460}, {220, 460}};
    // The remainder closes the square: seat 3 joins corner 3 back to corner 0.
    for (std::size_t seat = 0; seat < 4; ++seat)
        c.fill(Polygon{{corners[seat], corners[(seat + 1) % 4], mid}}, palette::kSeatColours[seat]);
    // Drawn after the triangles so that the ink lies over their outer edges.
    c.stroke(RoundedRect{220, 460, 280, 280, 0}, 6, palette::kInk);
    c.draw(renderText("A placeholder advert", {Face::Regular, 38, palette::kSlate}), 360, 840);
    c.draw(renderText("shown by Tablorix", {Face::Regular, 38, palette::kSlate}), 360, 890);
    c.draw(renderText("Tap the close button to go on", {Face::Regular, 28, 0xFF90A4AE}), 360, 1000);
    return img;
}

Image closeButton() {
    Image img = Image::blank(64, 64);
    Canvas c(img);
    c.fill(Circle{32, 32, 29}, 0xE0263238);
    // The ring sits just inside the rim of the disc, which is slightly translucent.
    c.stroke(Circle{32, 32, 27}, 3, palette::kWhite);
    c.fill(Segment{{22, 22}, {42, 42}, 5}, palette::kWhite);
    c.fill(Segment{{42, 22}, {22, 42}, 5}, palette::kWhite);
    return img;
}

} // namespace

void addScreenArt(SpriteTable& t) {
    // Capturing b by value gives each drawing function its own copy of the row.
    for (const Backdrop& b : kThemes) t.push_back({std::string(b.path), [b] { return theme(b); }});
    t.push_back({std::string(sprite::kSplashBackground), splash});
    t.push_back({std::string(sprite::kAdsBanner), banner});
    t.push_back({std::string(sprite::kAdsInterstitial), interstitial});
    t.push_back({std::string(sprite::kAdsClose), closeButton});
}

} // namespace art
