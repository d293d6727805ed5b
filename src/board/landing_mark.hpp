#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

/// A marker on the cell where a die of an open chooser would take its pawn. One marker serves each die
/// of every chooser: it stays with the control that showed it last, so a chooser closing after another
/// opened leaves the new one's mark alone.
class LandingMark : public platform::Component {
public:
    void ShowFor(const void* owner, platform::Vec3 cell);
    void HideFor(const void* owner);

private:
    const void* owner_ = nullptr;
};
