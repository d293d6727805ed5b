/*
 * Compares the stored theme with `ClashTheme` anew every frame, so a theme change needs no notice.
 */
#include "shell/theme/theme_clash_color.hpp"

#include "platform/services/preferences.hpp"
#include "shell/theme/config.hpp"

void ThemeClashColor::Start() { Update(); }

void ThemeClashColor::Update() {
    Img->color = platform::preferences().GetInt(Config::kThemeKey) == ClashTheme ? Instead : Own;
}
