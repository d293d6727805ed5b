/*
 * Paints the interface sprites in code and registers them by name. Each drawing function layers
 * shapes on a blank image through a Canvas and returns it; later calls cover earlier ones, so
 * shadows come first. addUiArt draws nothing itself: it stores a callable for each sprite, and the
 * painting happens when that callable runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/glyphs.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

Image button() {
    Image img = Image::blank(256, 96);
    Canvas c(img);
    const RoundedRect body{6, 4, 244, 82, 26};
    // The shadow's shape ends at y 90 and the body at 86, so a strip of it shows below the button.
    c.glow(RoundedRect{8, 10, 240, 80, 26}, 6, 0x40000000);
    c.fill(body, Paint::vertical(palette::kWhite, 30, 0xFFE6E6E6, 86));
    c.stroke(body, 3, 0xFFD0D0D0);
    c.fill(RoundedRect{22, 10, 212, 14, 7}, 0x70FFFFFF);
    return img;
}

Image roundButton() {
    Image img = Image::blank(128, 128);
    Canvas c(img);
    c.glow(Circle{64, 67, 56}, 6, 0x40000000);
    c.fill(Circle{64, 62, 57}, Paint::vertical(palette::kWhite, 40, 0xFFE6E6E6, 120));
    c.stroke(Circle{64, 62, 57}, 3, 0xFFD0D0D0);
    c.fill(RoundedRect{34, 14, 60, 14, 7}, 0x70FFFFFF);
    return img;
}

// A light dialog panel; `accent` colours its border, and `header` > 0 adds a band of that height on top.
Image panel(int width, int height, std::uint32_t accent, float header) {
    Image img = Image::blank(width, height);
    Canvas c(img);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const RoundedRect body{10, 8, w - 20, h - 20, 28};
    c.glow(RoundedRect{12, 14, w - 24, h - 22, 28}, 10, 0x50000000);
    c.fill(body, Paint::vertical(palette::kWhite, 0, palette::kPaper, h));
    if (header > 0) {
        // The band has square corners, so it is painted on its own layer and trimmed to the body's
        // rounded outline there; the panel already painted stays untouched.
        Image band = Image::blank(width, height);
        Canvas b(band);
        b.fill(RoundedRect{0, 0, w, 8 + header, 0}, Paint::vertical(shade(accent, 0.15f), 0, accent, header));
        b.clip(body);
        c.draw(band, w / 2, h / 2);
        // Centres the icon in the band: a header of 72 gives a 57 px icon at y 44.
        c.draw(renderIcon(0xf071, static_cast<int>(header * 0.8f)), w / 2, 8 + header / 2);
    }
    // Drawn after the band, which would otherwise cover the border's upper part.
    c.stroke(body, 6, accent);
    // The inner frame keeps 12 px from the body's edges. Its top moves down with the header and
    // its height shrinks by as much, so its bottom stays at h - 24.
    c.stroke(RoundedRect{22, 20 + header, w - 44, h - 44 - header, 18}, 2, withAlpha(accent, 0.25f));
    return img;
}

Image toggle(bool on) {
    Image img = Image::blank(128, 64);
    Canvas c(img);
    const std::uint32_t track = on ? palette::kGreen : palette::kSwitchOff;
    const RoundedRect pill{4, 6, 120, 52, 26};
    c.fill(pill, Paint::vertical(shade(track, -0.12f), 6, track, 40));
    c.stroke(pill, 3, shade(track, -0.3f));
    // The two knob positions mirror each other about the middle, x 64.
    const float knobX = on ? 94 : 34;
    // The mark goes in the half the knob leaves free: when on, the tick spans x 24 to 60 and the
    // knob 73 to 115.
    if (on) c.fill(Polygon{{{24, 32}, {31, 25}, {38, 32}, {53, 17}, {60, 24}, {38, 46}}}, palette::kWhite);
    else c.stroke(Circle{94, 32, 10}, 4, 0xFFFFFFFF);
    c.glow(Circle{knobX, 34, 21}, 5, 0x50000000);
    c.fill(Circle{knobX, 32, 21}, Paint::vertical(palette::kWhite, 12, 0xFFE8E8E8, 52));
    c.stroke(Circle{knobX, 32, 21}, 2, 0xFFBDBDBD);
    return img;
}

/// The die chooser's bubble, its tail pointing down at the pawn below it, or up at the pawn above it.
Image chooser(bool tailUp) {
    Image img = Image::blank(240, 150);
    Canvas c(img);
    const float top = tailUp ? 32 : 6;
    // The tail's base lies 6 px inside the body, which spans y 32 to 144 with the tail up and 6 to
    // 118 with it down, so the two shapes overlap without a gap.
    const float base = tailUp ? 38 : 112;
    const float tip = tailUp ? 8 : 142;
    const Shape parts[] = {RoundedRect{6, top, 228, 112, 26}, Polygon{{{100, base}, {140, base}, {120, tip}}}};
    for (const Shape& s : parts) c.glow(s, 6, 0x40000000);
    // Each pass covers both parts before the next begins. With the fills last, the white hides the
    // outlines where body and tail meet, and the bubble reads as one shape.
    for (const Shape& s : parts) c.stroke(s, 6, palette::kSlate);
    for (const Shape& s : parts) c.fill(s, palette::kWhite);
    return img;
}

// Text with a dark outline and a drop shadow; `colourAt(x)` gives the fill for each column of the text.
template <class ColourAt> Image wordArt(std::string_view text, int size, int outline, ColourAt colourAt) {
    const TextStyle bodyStyle{Face::Bold, size, palette::kWhite, 0};
    const Image body = renderText(text, bodyStyle);
    const Image rim = renderText(text, {Face::Bold, size, palette::kInk, outline});
    // The extra room is for the shadow, which is shifted right by one outline and down by one and
    // a half: 7 and 10.5 px for an outline of 7.
    Image out = Image::blank(rim.width + outline, rim.height + outline * 2);
    Canvas c(out);
    const float cx = static_cast<float>(rim.width) / 2, cy = static_cast<float>(rim.height) / 2;
    c.draw(rim, cx + static_cast<float>(outline), cy + static_cast<float>(outline) * 1.5f, 1, 0, 0x60000000);
    c.draw(rim, cx, cy);
    Image coloured = body;
    for (int y = 0; y < coloured.height; ++y)
        for (int x = 0; x < coloured.width; ++x) {
            std::uint32_t& px = coloured.pixel(x, y);
            // Lightens the top by 0.3, fades to nothing at mid-height and darkens below; the floor
            // of -0.15 is reached three quarters of the way down.
            const float lift = 0.3f * (1.0f - 2.0f * static_cast<float>(y) / static_cast<float>(coloured.height));
            // Only the alpha of the rendered text survives, which keeps the letters' soft edges
            // while the colour is replaced.
            px = withAlpha(shade(colourAt(x), std::max(lift, -0.15f)), static_cast<float>(alphaOf(px)) / 255.0f);
        }
    c.draw(coloured, cx, cy);
    return out;
}

Image logo() {
    constexpr std::string_view kWord = "Tablorix";
    constexpr int kSize = 120;
    std::vector<int> starts; // where each letter begins in the rendered word
    // Measured without an outline, as wordArt renders the body whose columns it passes to the
    // callback, so the x values match.
    for (std::size_t i = 0; i < kWord.size(); ++i) starts.push_back(textWidth(kWord.substr(0, i), {Face::Bold, kSize}));
    const Image word = wordArt(kWord, kSize, 7, [&starts](int x) {
        // The letter is the last one starting at or before x: with starts 0, 60 and 110, x = 70
        // finds 110 at index 2 and gives letter 1. The clamp to 0 below covers an x before the
        // first start.
        const auto letter = std::upper_bound(starts.begin(), starts.end(), x) - starts.begin() - 1;
        return palette::kSeatColours[static_cast<std::size_t>(std::max<std::ptrdiff_t>(letter, 0)) % 4];
    });
    Image img = Image::blank(640, 200);
    Canvas c(img);
    // Shrinks the word to fit 620 by 190 but never enlarges it: 775 by 150 gives 0.8.
    const float scale =
        std::min({1.0f, 620.0f / static_cast<float>(word.width), 190.0f / static_cast<float>(word.height)});
    c.draw(word, 320, 100, scale);
    return img;
}

/// A ribbon in the seat's colour; the board writes the colour and its place on its band.
Image winner(std::size_t seat) {
    // The seat indexes the palette directly, so it must be a valid seat; addUiArt passes 0 to 3.
    const std::uint32_t colour = palette::kSeatColours[seat];
    Image img = Image::blank(560, 180);
    Canvas c(img);
    const std::uint32_t dark = shade(colour, -0.35f);
    // The tails mirror each other about x 280. Their inner edges, at 96 and 464, lie under the
    // band, which is painted later and hides the joins.
    const Polygon tails[] = {
        Polygon{{{8, 62}, {96, 62}, {96, 150}, {8, 150}, {34, 106}}},
        Polygon{{{552, 62}, {464, 62}, {464, 150}, {552, 150}, {526, 106}}},
    };
    const RoundedRect band{50, 30, 460, 108, 20};
    for (const Polygon& p : tails) c.glow(p, 6, 0x40000000);
    c.glow(band, 8, 0x50000000);
    for (const Polygon& p : tails) {
        c.fill(p, dark);
        c.stroke(p, 4, palette::kInk);
    }
    c.fill(band, Paint::vertical(shade(colour, 0.2f), 30, shade(colour, -0.1f), 138));
    c.stroke(band, 5, palette::kInk);
    c.stroke(RoundedRect{62, 42, 436, 84, 12}, 2, 0x70FFFFFF);
    for (float x : {88.0f, 472.0f}) {
        // The larger dark star stays visible around the smaller yellow one as its outline.
        c.fill(star(x, 86, 22, 9.5f), palette::kInk);
        c.fill(star(x, 86, 17, 7), 0xFFFFF176);
    }
    return img;
}

/// The keyboard focus: a bright rounded frame with a dark edge, so it reads on light and dark plates.
Image focusRing() {
    Image img = Image::blank(128, 128);
    Canvas c(img);
    // The 12 px dark stroke under the 7 px yellow one leaves 2.5 px of edge on either side.
    c.stroke(RoundedRect{8, 8, 112, 112, 24}, 12, palette::kInk);
    c.stroke(RoundedRect{8, 8, 112, 112, 24}, 7, palette::kYellow);
    return img;
}

/// A white ring with a dark rim, to be tinted, that fits just inside a cell.
Image cellRing() {
    Image img = Image::blank(128, 128);
    Canvas c(img);
    // Both strokes share one radius, so the wider one leaves a 3 px rim inside and outside the
    // white.
    c.stroke(Circle{64, 64, 54}, 16, palette::kInk);
    c.stroke(Circle{64, 64, 54}, 10, palette::kWhite);
    return img;
}

} // namespace

void addUiArt(SpriteTable& t) {
    t.push_back({std::string(sprite::kUiButton), button});
    t.push_back({std::string(sprite::kUiButtonRound), roundButton});
    t.push_back({std::string(sprite::kUiPanel), [] { return panel(560, 400, palette::kSlate, 0); }});
    t.push_back({std::string(sprite::kUiSwitchOn), [] { return toggle(true); }});
    t.push_back({std::string(sprite::kUiSwitchOff), [] { return toggle(false); }});
    t.push_back({std::string(sprite::kUiChooser), [] { return chooser(false); }});
    // The tail points up here because this bubble hangs below its pawn; PlaceChooser picks between
    // the two sprites.
    t.push_back({std::string(sprite::kUiChooserBelow), [] { return chooser(true); }});
    t.push_back({std::string(sprite::kUiWarning), [] { return panel(560, 320, palette::kAmber, 72); }});
    t.push_back({std::string(sprite::kUiLogo), logo});
    t.push_back({std::string(sprite::kUiFocusRing), focusRing});
    t.push_back({std::string(sprite::kUiCellRing), cellRing});
    // The seat is captured by value, since the callable outlives the loop variable.
    for (std::size_t seat = 0; seat < 4; ++seat)
        t.push_back({std::string(sprite::kUiWinner[seat]), [seat] { return winner(seat); }});
}

} // namespace art
