/*
 * Renders text and single icons into images through SDL_ttf, and draws plain shapes when a font or
 * glyph cannot be used. Both rendering and measuring fetch their font from the shared Fonts
 * object, which opens each file on first request. Size and outline are state of that shared font,
 * so at() has to be called before each use with the values wanted.
 */
#include "art/glyphs.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/canvas.hpp"
#include "platform/services/log.hpp"

namespace art {

namespace {

// Indexed by the numeric value of Face, so the order must follow that enum, and tried_ and fonts_
// need the same length.
constexpr std::array<const char*, 3> kFontFiles{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
};

// One open font per face; the size is set before each use. Opening is tried once per face.
class Fonts {
public:
    static Fonts& instance() {
        static Fonts fonts;
        return fonts;
    }

    TTF_Font* at(Face face, int size, int outline) {
        const auto i = static_cast<std::size_t>(face);
        if (!tried_[i]) {
            // Set before opening, so a missing font is logged once and later calls go straight to
            // the fallback.
            tried_[i] = true;
            if (ready_) fonts_[i] = TTF_OpenFont(kFontFiles[i], 64);
            if (fonts_[i] == nullptr)
                platform::logWarning("art", std::string("font ") + kFontFiles[i] + " unavailable (" + TTF_GetError() +
                                                "); drawing shapes instead");
        }
        TTF_Font* font = fonts_[i];
        if (font != nullptr) {
            TTF_SetFontSize(font, std::max(1, size));
            TTF_SetFontOutline(font, std::max(0, outline));
        }
        return font;
    }

    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

private:
    Fonts() : ready_(TTF_Init() == 0) {} // counted: pairs with the TTF_Quit below even if others use TTF too
    // Fonts are closed before TTF_Quit, while the library is still running.
    ~Fonts() {
        for (TTF_Font* f : fonts_)
            if (f != nullptr) TTF_CloseFont(f);
        if (ready_) TTF_Quit();
    }

    bool ready_;
    std::array<bool, 3> tried_{};
    std::array<TTF_Font*, 3> fonts_{};
};

// Copies a rendered surface into an Image, every pixel's colour set to `colour` with the surface's
// alpha scaled by the colour's own.
Image fromSurface(SDL_Surface* rendered, std::uint32_t colour) {
    // Takes ownership of the rendered surface and frees it on every path; a null surface or a
    // failed conversion gives an empty image.
    Image out;
    if (rendered == nullptr) return out;
    // This format makes each pixel one 32-bit value with alpha in the top byte, as alphaOf is
    // applied to it below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (s == nullptr) return out;
    out = Image::blank(s->w, s->h);
    SDL_LockSurface(s);
    const float colourAlpha = static_cast<float>(alphaOf(colour)) / 255.0f;
    for (int y = 0; y < s->h; ++y) {
        // pitch counts bytes and may exceed 4 * w, so the row offset is added to a byte pointer
        // before the cast.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            out.pixel(x, y) = withAlpha(colour, static_cast<float>(alphaOf(row[x])) / 255.0f * colourAlpha);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

int fallbackWidth(std::string_view utf8, int size) {
    // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter counts once.
    const auto glyphs = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return std::max(1, static_cast<int>(std::lround(0.6 * size * static_cast<double>(glyphs))));
}

Image fallbackText(std::string_view utf8, const TextStyle& style) {
    const int w = fallbackWidth(utf8, style.size) + 2 * style.outline;
    const int h = static_cast<int>(std::lround(style.size * 1.2)) + 2 * style.outline;
    Image out = Image::blank(w, h);
    // With size 20 and no outline the image is 24 high and the bar 12, starting at y = 6.
    const float bar = static_cast<float>(style.size) * 0.6f + 2.0f * static_cast<float>(style.outline);
    Canvas(out).fill(RoundedRect{0, (static_cast<float>(h) - bar) / 2, static_cast<float>(w), bar, bar / 2},
                     style.colour);
    return out;
}

} // namespace

Image renderText(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    TTF_Font* font = Fonts::instance().at(style.face, style.size, style.outline);
    if (font == nullptr) return fallbackText(utf8, style);
    // The copy supplies the terminating zero that a string_view does not promise.
    const std::string text(utf8);
    // Rendered in white because only the surface's alpha is used; fromSurface puts in the style's
    // colour.
    Image out = fromSurface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}), style.colour);
    return out.empty() ? fallbackText(utf8, style) : out;
}

int textWidth(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return 0;
    TTF_Font* font = Fonts::instance().at(style.face, style.size, style.outline);
    int w = 0, h = 0;
    // The estimate matches the width fallbackText draws, so layout and picture agree without a
    // font.
    if (font == nullptr || TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h) != 0)
        return fallbackWidth(utf8, style.size) + 2 * style.outline;
    return w;
}

Image renderIcon(char32_t codepoint, int box, std::uint32_t colour) {
    Image out = Image::blank(box, box);
    const float target = static_cast<float>(box) * 0.84f; // the glyph's larger side
    // The glyph is measured at this size first, then the size is scaled to fit the box.
    constexpr int probe = 100;
    TTF_Font* font = Fonts::instance().at(Face::Icons, probe, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // The null test comes first because the calls after it need a font; empty metrics would make
    // the scale below divide by zero.
    if (font == nullptr || !TTF_GlyphIsProvided32(font, codepoint) ||
        TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0 || maxx <= minx ||
        maxy <= miny) {
        const float half = static_cast<float>(box) / 2;
        Canvas(out).fill(Circle{half, half, target / 2}, colour);
        return out;
    }
    // For a box of 100 the target is 84, so a glyph measuring 70 by 80 gives scale 1.05 and font
    // size 105.
    const float scale = target / static_cast<float>(std::max(maxx - minx, maxy - miny));
    // Changes the shared font directly; the next at() call for this face sets the size again.
    TTF_SetFontSize(font, std::max(1, static_cast<int>(std::floor(probe * scale))));
    Image glyph = fromSurface(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}), colour);
    // Trim to the inked pixels so the glyph is centred by its shape, not by its advance box.
    int gx0 = glyph.width, gy0 = glyph.height, gx1 = -1, gy1 = -1;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (alphaOf(glyph.pixel(x, y)) > 0) {
                gx0 = std::min(gx0, x), gx1 = std::max(gx1, x), gy0 = std::min(gy0, y), gy1 = std::max(gy1, y);
            }
    // gx1 is still -1 when no pixel has any alpha or rendering failed, and the blank box is
    // returned.
    if (gx1 < 0) return out;
    // The limits are inclusive, hence the + 1.
    Image trimmed = Image::blank(gx1 - gx0 + 1, gy1 - gy0 + 1);
    for (int y = 0; y < trimmed.height; ++y)
        for (int x = 0; x < trimmed.width; ++x) trimmed.pixel(x, y) = glyph.pixel(gx0 + x, gy0 + y);
    // Exact copy keeps the glyph crisp; the centre is chosen so the top-left lands on a whole pixel.
    Canvas(out).draw(trimmed, static_cast<float>((box - trimmed.width) / 2) + static_cast<float>(trimmed.width) / 2.0f,
                     static_cast<float>((box - trimmed.height) / 2) + static_cast<float>(trimmed.height) / 2.0f);
    return out;
}

} // namespace art
