#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// The quit dialog's cancel button: hides `parent`. It reacts when a finger goes down and when it lifts,
/// but not to the press that opened the dialog.
class QuitDialogCancel : public platform::Component {
public:
    platform::SceneObject* parent = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
