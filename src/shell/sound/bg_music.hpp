#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// The background-music switch: shows `On` or `Off`, toggles `AppController::isSound` on a tap, and plays
/// or stops its own audio source, the music. The choice lasts for the run only.
class bgMusic : public platform::Component {
public:
    platform::Sprite On;
    platform::Sprite Off;

protected:
    void Awake() override;
    void Update() override;
};
