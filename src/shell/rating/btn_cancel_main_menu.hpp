#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// The cancel button of the main menu's rate-us dialog: hides `Dialog`, only while that dialog is shown
/// (`TerminateScene::isRatus`).
class btnCancelMainMenu : public platform::Component {
public:
    platform::SceneObject* Dialog = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
