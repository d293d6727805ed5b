#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// Stands before a control that sets up a new match (the menu's Play, the seat screen's "Same as last
/// time"): while a saved match waits to be continued, a tap on the control opens `question` ("Start a new
/// match? The saved match will be lost.") instead. It must be added to the control before the control's
/// own component: the question it opens is a dialog, which keeps that component from acting on the tap.
class NewMatchGuard : public platform::Component {
public:
    platform::SceneObject* question = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};

/// The question's Yes: a tap gives up the saved match, closes `question` and does what the guarded control
/// would have done (`then`).
class AbandonSavedMatch : public platform::Component {
public:
    platform::SceneObject* question = nullptr;
    std::function<void()> then;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
