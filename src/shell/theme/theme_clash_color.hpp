#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/vec.hpp"

/// A plate whose own colour would sink into one theme's background: at start and every frame it shows
/// `Own`, or `Instead` while the stored theme is `ClashTheme`.
class ThemeClashColor : public platform::Component {
public:
    platform::SpriteRenderer* Img = nullptr;
    int ClashTheme = 0;
    platform::Color Own;
    platform::Color Instead;

protected:
    void Start() override;
    void Update() override;
};
