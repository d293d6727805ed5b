#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/vec.hpp"

/// A sprite flip-book: from a random start frame, shows the next sprite every `interval` seconds of
/// unscaled time, wrapping after the last. With a `rotate` range other than (0, 0) the object also starts
/// at a random angle and spins by a random step from that range, in degrees per frame.
class FrameAnimation : public platform::Component {
public:
    std::vector<platform::Sprite> sprite;
    float interval = 0.15f;
    platform::Vec2 rotate{};
    platform::SpriteRenderer* spriteRenderer = nullptr;
    float spinStep = 0;
    float elapsed = 0;
    int frameIndex = 0;

protected:
    void Start() override;
    void Update() override;
};
