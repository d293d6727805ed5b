/*
 * Builds the sprite's path from the theme number: 2 gives "Textures/Theme/2_bg", while 7 falls
 * back to entry 0.
 */
#include "shell/theme/config.hpp"

platform::Sprite Config::ThemeBackground(int theme) {
    const bool known = theme >= 0 && theme < kThemeCount;
    std::string path(kThemeBackgroundFormat);
    path.replace(path.find("{0}"), 3, ThemeDicList[static_cast<std::size_t>(known ? theme : 0)]);
    return platform::Sprite::load(std::move(path));
}
