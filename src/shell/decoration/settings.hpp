#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// A settings button that shows its pressed sprite `Off` only in the frame of a tap, and `On` otherwise.
class Settings : public platform::Component {
public:
    platform::Sprite On;
    platform::Sprite Off;

protected:
    void Update() override;
};
