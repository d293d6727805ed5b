#pragma once

#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

/// The line-up indicators of one seat: each time the line-up opens shows the object that stands for the
/// seat's state (human, with the seat's own icon, computer or empty) and hides the other two.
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
    void OnEnable() override;

private:
    void ShowState(PawnType colour);
};
