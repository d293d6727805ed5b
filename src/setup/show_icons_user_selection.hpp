#pragma once

#include <string_view>

#include "platform/engine/component.hpp"

/// Shows a seat's chosen icon on its object's sprite: every frame on the seat screen, once 0.2 s after
/// the start on the board (`isGP`).
class ShowIconsUserSelection : public platform::Component {
public:
    bool isGreen = false;
    bool isRed = false;
    bool isBlue = false;
    bool isYellow = false;
    bool isGP = false;

    /// Copies the icon of each seat the display belongs to.
    void Fun();

    bool answer(std::string_view name) override;

protected:
    void Start() override;
    void Update() override;
};
