#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// A dialog's close button: a tap unblocks the board at once and plays the "Out" closing animation of
/// the dialog, its grandparent object, which hides the panel when it ends.
class QuitGame : public platform::Component {
public:
    /// What the tap does, for `dialog` (an object with a closing animation, under a dialog marker or one).
    static void Close(platform::SceneObject& dialog);

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
