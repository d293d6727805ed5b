/*
 * Chooses between two colours each frame by the stored theme; `Start` does it once before the
 * updates.
 */
#include "shell/theme_clash_color.hpp"

#include "platform/preferences.hpp"
#include "shell/config.hpp"

void ThemeClashColor::Start() { Update(); }

void ThemeClashColor::Update() {
    Img->color = platform::preferences().GetInt(Config::kThemeKey) == ClashTheme ? Instead : Own;
}
