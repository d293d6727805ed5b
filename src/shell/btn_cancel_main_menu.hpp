#pragma once

#include "platform/component.hpp"
#include "platform/scene_object.hpp"
#include "platform/tap_target.hpp"

/// A cancel button of the main menu's back-key dialog: hides `Dialog`, only while that dialog is open.
class btnCancelMainMenu : public platform::Component {
public:
    platform::SceneObject* Dialog = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
