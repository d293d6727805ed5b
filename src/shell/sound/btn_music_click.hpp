#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// The sound-effects switch: toggles `AppController::isMusic` on a tap and keeps it in the preferences
/// under the key `GAME_MUSIC` (1 for off, 0 for on). Its audio source plays a sample when turned on.
/// Dice and pawns take the switch when they are created, so a change applies to the next ones.
class btnMusicClick : public platform::Component {
public:
    platform::Sprite On;
    platform::Sprite Off;
    std::string GAME_MUSIC = "GAME_MUSIC";

    /// Reads the key and applies it.
    void CheckMusic();
    /// The value stored under the key.
    int GetMusic() const;

protected:
    void Start() override;
    void Update() override;
};
