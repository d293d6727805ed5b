#pragma once

#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "platform/component.hpp"
#include "platform/scene_object.hpp"

/// The line-up indicators of one seat: at start shows the object that stands for the seat's state
/// (human, with the seat's own icon, computer or empty). The scene starts all three hidden.
class OnPlayUsers : public platform::Component {
public:
    platform::SceneObject* User = nullptr;
    platform::SceneObject* Cpu = nullptr;
    platform::SceneObject* None = nullptr;
    bool IsRed = false;
    bool Isgreen = false;
    bool IsYellow = false;
    bool Isblue = false;

protected:
    void Start() override;

private:
    void ShowState(PawnType colour);
};
