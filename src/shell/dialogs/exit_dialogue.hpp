#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// A dialog button: a tap shows `Dialogue`; with `Istrue` it hides it again at once, as a close button
/// whose panel still runs both its show and hide hooks.
class ExitDialogue : public platform::Component {
public:
    platform::SceneObject* Dialogue = nullptr;
    bool Istrue = false;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
