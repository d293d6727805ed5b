/*
 * Steps the stored theme round its cycle on a click and repaints the tagged background at once.
 */
#include "shell/theme/btn_theme_click.hpp"

#include "core/utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/preferences.hpp"
#include "shell/theme/config.hpp"

void BtnThemeClick::Update() {
    if (!Utility::isClicked_2D(gameObject().get<platform::TapTarget>()) || !isMainMenu) return;
    // From 2 the next theme is 3; from 3 it is 0, as 4 is not below `kThemeCount`.
    const int stored = platform::preferences().GetInt(Config::kThemeKey);
    // A stored value outside the cycle (written by something else) starts the cycle again at 0.
    const int next = stored >= 0 && stored + 1 < Config::kThemeCount ? stored + 1 : 0;
    // Stored before the lookup, so the theme changes even in a scene without a background object.
    platform::preferences().SetInt(Config::kThemeKey, next);
    platform::SceneObject* background = platform::engine().FindWithTag("Background");
    if (!background) return;
    if (auto* renderer = background->get<platform::SpriteRenderer>()) renderer->sprite = Config::ThemeBackground(next);
}
