#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// The set-up of the last match started from the seat screen: seats (with their icons and computer levels), pawn count,
/// board look, house rules and computer speed, kept in the preferences.
namespace last_setup {

/// Keeps the set-up that is about to start a match.
void Remember();
/// Whether a set-up has been kept: not on a fresh install.
bool Available();

} // namespace last_setup

/// The seat screen's "Same as last time": a tap puts the last set-up back, shows it on the seat and
/// pawn-count controls, and opens the line-up, from which Start begins the match.
class SameAsLastTime : public platform::Component {
public:
    platform::SceneObject* lineUp = nullptr;
    platform::SceneObject* playBttn = nullptr;

    /// What a tap does: puts the last set-up back and opens the line-up.
    void Apply();

protected:
    void Start() override;
    void Update() override;

private:
    void Restore();

    platform::TapTarget* tapTarget_ = nullptr;
};
