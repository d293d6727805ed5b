/*
 * Fills the sprite table with the icons, pairing each path with a function that draws a square
 * image of kBox pixels. Most come from the glyph table: renderIcon supplies the picture and
 * glyphIcon adds a slash where the row asks for one. The empty seat has no glyph and is built from
 * canvas shapes. Nothing is drawn while the table is being filled.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/glyphs.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

constexpr int kBox = 96;

struct IconGlyph {
    std::string_view path;
    char32_t codepoint; // in the icon font
    bool struck;        // crossed out with a slash: the "off" state
};

// The music and sound pairs use one codepoint for both states, so only the slash tells on from
// off.
constexpr IconGlyph kGlyphs[] = {
    {sprite::kIconMale, 0xf183, false},     {sprite::kIconFemale, 0xf182, false},
    {sprite::kIconComputer, 0xf108, false}, {sprite::kIconMusicOn, 0xf001, false},
    {sprite::kIconMusicOff, 0xf001, true},  {sprite::kIconSoundOn, 0xf028, false},
    {sprite::kIconSoundOff, 0xf028, true},  {sprite::kIconPause, 0xf04c, false},
    {sprite::kIconHome, 0xf015, false},     {sprite::kIconRestart, 0xf01e, false},
    {sprite::kIconStar, 0xf005, false},     {sprite::kIconMoreGames, 0xf11b, false},
    {sprite::kIconTheme, 0xf1fc, false},    {sprite::kIconBack, 0xf060, false},
    {sprite::kIconPlay, 0xf04b, false},     {sprite::kIconRules, 0xf02d, false},
    {sprite::kIconQuit, 0xf011, false},     {sprite::kIconClose, 0xf00d, false},
    {sprite::kIconSettings, 0xf013, false}, {sprite::kIconSettingsPressed, 0xf013, true},
};

Image glyphIcon(const IconGlyph& g) {
    Image img = renderIcon(g.codepoint, kBox);
    if (g.struck) {
        Canvas c(img);
        const Point a{16, 14}, b{80, 82};
        // The erase has to come first, as it would wipe out a slash already drawn. Cutting 18 wide
        // for an 8 wide slash leaves 5 clear pixels on each side.
        c.erase(Segment{a, b, 18}); // a gap on both sides of the slash keeps it readable over the glyph
        c.fill(Segment{a, b, 8}, palette::kWhite);
    }
    return img;
}

// An empty seat: a dashed circle.
Image dashedCircle() {
    Image img = Image::blank(kBox, kBox);
    Canvas c(img);
    const float m = kBox / 2.0f;
    c.stroke(Circle{m, m, 36}, 7, palette::kWhite);
    constexpr int kDashes = 12;
    for (int i = 0; i < kDashes; ++i) {
        // The half step puts the gaps at 15°, 45°, 75° and so on, so none falls straight up, down
        // or sideways.
        const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kDashes;
        const float half = 0.09f; // half the gap's angle, in radians
        // Each gap is a thin wedge from the centre. Its far corners lie 60 pixels out, well past
        // the ring, so it cuts the full stroke width.
        c.erase(Polygon{{{m, m},
                         {m + 60 * std::sin(a - half), m - 60 * std::cos(a - half)},
                         {m + 60 * std::sin(a + half), m - 60 * std::cos(a + half)}}});
    }
    return img;
}

} // namespace

void addIconArt(SpriteTable& t) {
    for (const IconGlyph& g : kGlyphs) t.push_back({std::string(g.path), [g] { return glyphIcon(g); }});
    t.push_back({std::string(sprite::kIconEmpty), dashedCircle});
}

} // namespace art
