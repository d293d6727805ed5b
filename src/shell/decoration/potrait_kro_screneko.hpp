#pragma once

#include "platform/engine/component.hpp"

/// Each time it is shown: turns the screen to portrait (`isPotrait`) or to landscape with the device
/// turned left, and caps the frame rate at 60.
class PotraitKroScreneko : public platform::Component {
public:
    bool isPotrait = false;

protected:
    void OnEnable() override;
};
