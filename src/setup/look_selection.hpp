#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// The board look: objects of the board take their second-look sprite when that look is chosen, and a
/// seat's part of the board is greyed when the seat is empty. On the menu, the two look controls carry it
/// too (`IsTrueOnSelection`) and call `Selection` or `NoSelection` when pressed.
class LookSelection : public platform::Component {
public:
    /// The grey of an empty seat's part of the board.
    static constexpr platform::Color kEmptySeatTint{0.5f, 0.5f, 0.5f, 1};

    platform::Sprite Look2;
    bool IsTrueOnSelection = false;
    bool isGreen = false;
    bool isRed = false;
    bool isYellow = false;
    bool isBlue = false;

    /// Chooses the second look and moves the selection mark to this control.
    void Selection();
    /// Chooses the first look and moves the selection mark to this control.
    void NoSelection();

protected:
    void Start() override;
};
