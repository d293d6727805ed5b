#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// The sound-effects switch: toggles `AppController::isMusic` on a tap and keeps it in the preferences
/// under the key `GAME_MUSIC` (1 for off, 0 for on). Its audio source plays a sample when turned on.
/// Dice and pawns take the switch when they are created, so a change applies to the next ones.
class btnMusicClick : public platform::Component {
public:
    platform::Sprite On;
    platform::Sprite Off;
    static constexpr std::string_view kStoredKey = "GAME_MUSIC";
    std::string GAME_MUSIC{kStoredKey};

    /// Whether the effects are on as the preferences keep them under `kStoredKey`.
    static bool StoredOn();
    /// Reads the key and applies it.
    void CheckMusic();
    /// The value stored under the key.
    int GetMusic() const;

protected:
    void Start() override;
    void Update() override;
};
