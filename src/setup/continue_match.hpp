#pragma once

#include "core/scene_numbers.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/tap_target.hpp"

/// The main menu's "Continue": a tap puts the saved match back and loads the board (scene `level`),
/// which plays on from where the match was left.
class ContinueMatch : public platform::Component {
public:
    int level = scenes::Board;
    GameManager* gameManager = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
