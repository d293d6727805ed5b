#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// The pause button: a tap shows the pause dialog, unless a dialog is open already.
class PauseDialogue : public platform::Component {
public:
    platform::SceneObject* Dialogue = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
