#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/tap_target.hpp"

/// A quit button: a tap asks the platform to quit the app. Nothing needs saving first: every stored
/// value is written when it changes.
class QuitApp : public platform::Component {
protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};

/// The quit dialog's confirming button.
class mainMenueBtnQuit : public QuitApp {};

class ExitBtn : public QuitApp {};
