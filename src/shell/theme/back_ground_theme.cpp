/*
 * Shows the stored theme's background at start; `Rafrich` reads the preference anew, so calling it
 * again picks up a changed theme.
 */
#include "shell/theme/back_ground_theme.hpp"

#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/preferences.hpp"
#include "shell/theme/config.hpp"

void BackGroundTheme::Start() { Rafrich(); }

void BackGroundTheme::Rafrich() {
    gameObject().get<platform::SpriteRenderer>()->sprite =
        Config::ThemeBackground(platform::preferences().GetInt(Config::kThemeKey));
}
