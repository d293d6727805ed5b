#pragma once

#include "platform/component.hpp"

/// One of the two controls of a pawn's die chooser. Each time the chooser is shown it offers its die
/// only when the pawn (its grandparent) may use it, and shows the die's value. A die offered alone is
/// chosen by a tap anywhere on the bubble.
class ButtonScripts : public platform::Component {
public:
    bool isFirstButton = false; // the die-1 control; the die-2 control otherwise

protected:
    void OnEnable() override;
};
