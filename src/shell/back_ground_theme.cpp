/*
 * Gives its object's sprite renderer the background that `Config` returns for the saved theme
 * number, at start and again on each `Rafrich` call.
 */
#include "shell/back_ground_theme.hpp"

#include "platform/preferences.hpp"
#include "platform/scene_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "shell/config.hpp"

void BackGroundTheme::Start() { Rafrich(); }

void BackGroundTheme::Rafrich() {
    gameObject().get<platform::SpriteRenderer>()->sprite =
        Config::ThemeBackground(platform::preferences().GetInt(Config::kThemeKey));
}
