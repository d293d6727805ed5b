#pragma once

#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "platform/engine/vec.hpp"

/// Tints a sprite and colours a text with the stored theme's accent colour, at start and every frame,
/// so a theme change shows in the next frame.
class UiSkinColor : public platform::Component {
public:
    platform::SpriteRenderer* Img = nullptr;
    platform::TextElement* Txt = nullptr;
    /// A white or ink glyph drawn on `Img`: it takes whichever of the two reads better on the accent.
    platform::SpriteRenderer* Glyph = nullptr;

    /// The accent colour of themes 0 to 3: blue, green, red, yellow; nothing for any other value.
    static std::optional<platform::Color> ThemeColor(int theme);

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
};
