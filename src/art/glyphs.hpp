#pragma once

#include <cstdint>
#include <string_view>

#include "art/image.hpp"

namespace art {

enum class Face { Regular, Bold, Icons };

struct TextStyle {
    Face face = Face::Regular;
    int size = 32; // font size in pixels
    std::uint32_t colour = 0xffffffffu;
    int outline = 0; // > 0: the glyphs' outline of this many pixels instead of their body
};

/// Renders one line of UTF-8 text, the image as tall as the font's line and as wide as the text's advance;
/// empty text gives an empty image. With the font missing it gives a rounded bar of about the text's size
/// instead (and says so on stderr once per font file).
Image renderText(std::string_view utf8, const TextStyle& style);
/// Width in pixels that `renderText` gives for this text.
int textWidth(std::string_view utf8, const TextStyle& style);
/// One glyph of the icon font fitted into a transparent box × box image, centred with a small margin.
/// With the icon font missing it gives a filled circle.
Image renderIcon(char32_t codepoint, int box, std::uint32_t colour = 0xffffffffu);

} // namespace art
