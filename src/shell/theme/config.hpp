#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/sprite_renderer.hpp"

/// The colour themes' shared data: the background names and how a theme number becomes a sprite.
struct Config {
    /// Background names; the theme number indexes the list. The theme cycle uses the first four.
    static inline const std::vector<std::string> ThemeDicList{"0", "1", "2", "3", "4", "5"};
    static constexpr int kThemeCount = 4;
    static constexpr std::string_view kThemeKey = "Theme";
    static constexpr std::string_view kThemeBackgroundFormat = "Textures/Theme/{0}_bg";

    /// The background of `theme`: the format with {0} replaced by its entry of ThemeDicList. A theme
    /// outside 0 to 3 (a store written by something else) gives theme 0's background.
    static platform::Sprite ThemeBackground(int theme);
};
