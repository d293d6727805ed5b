#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/vec.hpp"

/// Keyboard play, in every scene with controls. Arrows and Tab (Shift+Tab back) move a ring of focus
/// over the controls a tap could reach, top to bottom and left to right; Enter presses the focused one.
/// On the board during a person's turn the ring goes over the pawns that may move, or over the open
/// chooser's dice; Space (or Enter with nothing focused) rolls the dice, and 1 or 2 moves the focused
/// pawn by that die. Every press is a tap on the control, through the same input as a finger's. Each
/// focus move, and each change of the focused control, is told through the narration.
class KeyboardFocus : public platform::Component {
protected:
    void Start() override;
    void Update() override;

private:
    /// The controls the focus moves over now, in order.
    std::vector<platform::SceneObject*> focusRing() const;
    void moveFocus(const std::vector<platform::SceneObject*>& ring, int step);
    /// Presses `control` this frame and lets go in the next, as a quick tap.
    void press(platform::SceneObject& control);
    void pickDie(const std::vector<platform::SceneObject*>& ring, int die);
    void showRing();
    /// Tells what the focus is on when that changed since it was last told.
    void announce();

    platform::SceneObject* focused_ = nullptr;
    /// What was last said of the focused control; a move or a change of its state is said again.
    std::string spoken_;
    platform::SceneObject* mark_ = nullptr;
    std::optional<platform::Vec2> releaseAt_; // screen point of the press to lift
    /// A die to pick once the chooser of `diePawn_` has opened.
    platform::SceneObject* diePawn_ = nullptr;
    int pendingDie_ = 0;
    int dieFramesLeft_ = 0;
};
