#pragma once

#include "board/pawn_type.hpp"
#include "platform/component.hpp"
#include "platform/scene_object.hpp"
#include "setup/player_state.hpp"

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
