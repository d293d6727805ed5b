#pragma once

#include "core/scene_numbers.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/tap_target.hpp"

class GameManager;

/// A button inside a dialog that loads scene `level`: the board again, or the main menu. It acts only
/// while a dialog is open.
class Restart : public platform::Component {
public:
    int level = scenes::MainMenu;
    GameManager* gameManager = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
