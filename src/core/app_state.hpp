#pragma once

#include <array>

#include "core/cpu_level.hpp"
#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "platform/engine/sprite_renderer.hpp"

namespace core {

/// Every piece of game state that lives for the whole process and survives scene loads, with its
/// program-start default written once here. The game's classes reach these fields through static
/// reference aliases under their own names (`AppController::IsGameOver`, `Coin::CurrentTurn`, ...).
struct AppState {
    // Dice
    int DiceRandomNumber = 3;
    int DiceRandomNUmber2 = 3;
    bool sameDiceNumbers = false;
    bool isDiceReadyToRoll = false;

    // Turn and match
    PawnType CurrentTurn = PawnType::Green;
    bool IsGameOver = false;
    int NumOfCoins = 0;
    int numberOfPlayers = 0;
    int playersLeft = 0;
    bool isGreenCleared = false;
    bool isRedCleared = false;
    bool isYellowCleared = false;
    bool isBlueCleared = false;
    bool isReachedHome = false;
    bool isCoinKilled = false;

    // Seats
    PlayerState RedPlayerState = PlayerState::User;
    PlayerState GreenPlayerState = PlayerState::User;
    PlayerState BluePlayerState = PlayerState::User;
    PlayerState YellowPlayerState = PlayerState::User;
    /// The level of each computer seat, by `PawnType`.
    std::array<CpuLevel, 4> cpuLevels{CpuLevel::Normal, CpuLevel::Normal, CpuLevel::Normal, CpuLevel::Normal};

    // House rules
    bool SixGivesAnotherTurn = true;
    bool SixAlsoBringsCoinOut = true;
    bool ShowSafeCell = true;
    bool TurnOnKilling = true;
    bool TurnOnReachingHome = true;
    bool MustKillAnOpponent = false;

    // Dialogs and input blocking
    bool _isDialogue = false;
    int openPanels = 0;

    // Audio: isMusic is the sound-effects switch, isSound the background-music switch
    bool isMusic = true;
    bool isSound = true;

    // Seat icons and board look
    platform::Sprite greenUserIcon;
    platform::Sprite redUserIcon;
    platform::Sprite blueUserIcon;
    platform::Sprite yellowUserIcon;
    bool IsLook2 = false;

    // Adverts and rating
    bool isSecondTimeAds = false;
    bool isRatus = false;

    // The result of the latest tap test.
    bool lastClickResult = false;
};

/// The one instance; `appState = AppState{}` puts the process back to its start.
inline AppState appState;

} // namespace core
