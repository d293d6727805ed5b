/*
 * Applies the stored theme's accent to whichever of the three targets are set, reading the
 * preference anew every frame.
 */
#include "shell/theme/ui_skin_color.hpp"

#include "art/contrast.hpp"
#include "platform/services/preferences.hpp"
#include "shell/theme/config.hpp"

std::optional<platform::Color> UiSkinColor::ThemeColor(int theme) {
    static constexpr platform::Color colours[Config::kThemeCount] = {
        platform::Color::rgb(0x366FFD), // blue
        platform::Color::rgb(0x00CF00), // green
        platform::Color::rgb(0xFF0000), // red
        platform::Color::rgb(0xFFEB04), // yellow
    };
    // The table has entries 0 to 3, so a value such as 4 or -1 must be turned away before it is
    // used as an index.
    if (theme < 0 || theme >= Config::kThemeCount) return std::nullopt;
    return colours[theme];
}

void UiSkinColor::Start() { Apply(); }
void UiSkinColor::Update() { Apply(); }

void UiSkinColor::Apply() {
    const auto colour = ThemeColor(platform::preferences().GetInt(Config::kThemeKey));
    // Without an accent for the stored value the colours stay as they were.
    if (!colour) return;
    if (Img) Img->color = *colour;
    if (Txt) Txt->color = *colour;
    if (Glyph) Glyph->color = art::readableOn(*colour);
}
