#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"

/// A local mute button for its own audio source: the first tap mutes, the next unmutes. The state is
/// neither shared nor kept.
class SoundManager : public platform::Component {
public:
    platform::Sprite soundOn;
    platform::Sprite soundOff;
    bool isMuted = false;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
