#pragma once

#include <string>
#include <vector>

#include "platform/engine/vec.hpp"

namespace platform {

struct GuiStyle {
    int fontSize = 14; // pixels
    Color textColor = Color::white();
    /// Drawn behind the text, `platePadding` of the font size wider all round, unless it is transparent.
    Color plate{0, 0, 0, 0};
    static constexpr float platePadding = 0.4f;
};

/// A set of styles; the first custom style is the one labels use.
struct GuiSkin {
    std::vector<GuiStyle> customStyles{GuiStyle{}};
};

/// One label drawn in this frame's immediate-mode pass. Coordinates are GUI pixels, origin top-left.
struct GuiLabel {
    float x = 0, y = 0;
    std::string text;
    GuiStyle style;
};

/// The immediate-mode GUI of the current frame: components add labels in their OnGUI hook.
class Gui {
public:
    static void Label(float x, float y, std::string text, const GuiStyle& style);
    static const std::vector<GuiLabel>& labels();
    static void beginPass();
};

} // namespace platform
