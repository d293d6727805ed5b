#pragma once

#include "platform/engine/component.hpp"

class Coin;
class LandingMark;

/// One of the two controls of a pawn's die chooser. Each time the chooser is shown it offers its die
/// only when the pawn (its grandparent) may use it, and shows the die's value. A die offered alone is
/// chosen by a tap anywhere on the bubble but on the other control; a press on a control that is not
/// offered hides the chooser and nothing else. An offered die marks the cell it would take the pawn to.
class ButtonScripts : public platform::Component {
public:
    bool isFirstButton = false; // the die-1 control; the die-2 control otherwise
    /// Marks, while the chooser is shown, the cell the offered die would take the pawn to.
    LandingMark* landing = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Coin& pawn() const;
    int sceneOrder_ = 0; // the tap order the scene gave the control
};
