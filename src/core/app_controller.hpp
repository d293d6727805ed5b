#pragma once

#include <array>

#include <span>

#include "core/app_state.hpp"
#include "core/pawn_type.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"

/// App-wide game state under the game's names: each field aliases the process-wide record `core::appState`.
struct AppController {
    // Dice
    static constexpr int& DiceRandomNumber = core::appState.DiceRandomNumber;
    static constexpr int& DiceRandomNUmber2 = core::appState.DiceRandomNUmber2;
    static constexpr bool& sameDiceNumbers = core::appState.sameDiceNumbers;
    static constexpr bool& isDiceReadyToRoll = core::appState.isDiceReadyToRoll;

    // Turn and match
    static constexpr bool& IsGameOver = core::appState.IsGameOver;
    static constexpr int& NumOfCoins = core::appState.NumOfCoins;
    static constexpr int& numberOfPlayers = core::appState.numberOfPlayers;
    static constexpr int& playersLeft = core::appState.playersLeft;
    static constexpr bool& isGreenCleared = core::appState.isGreenCleared;
    static constexpr bool& isRedCleared = core::appState.isRedCleared;
    static constexpr bool& isYellowCleared = core::appState.isYellowCleared;
    static constexpr bool& isBlueCleared = core::appState.isBlueCleared;
    /// The finished flag of a colour among the four above.
    static bool& clearedFlag(PawnType colour);
    /// The seat state of a colour.
    static PlayerState& seatOf(PawnType colour);
    /// The level of a colour's seat, which counts while the seat is the computer's.
    static CpuLevel& LevelOf(PawnType colour);
    /// The icon chosen for a colour's seat.
    static platform::Sprite& iconOf(PawnType colour);
    static constexpr bool& isReachedHome = core::appState.isReachedHome;
    static constexpr bool& isCoinKilled = core::appState.isCoinKilled;

    // House rules
    static constexpr bool& SixGivesAnotherTurn = core::appState.SixGivesAnotherTurn;
    static constexpr bool& SixAlsoBringsCoinOut = core::appState.SixAlsoBringsCoinOut;
    static constexpr bool& ShowSafeCell = core::appState.ShowSafeCell;
    static constexpr bool& TurnOnKilling = core::appState.TurnOnKilling;
    static constexpr bool& TurnOnReachingHome = core::appState.TurnOnReachingHome;
    static constexpr bool& MustKillAnOpponent = core::appState.MustKillAnOpponent;

    // Dialogs and input blocking
    static constexpr bool& _isDialogue = core::appState._isDialogue;

    // Audio: isMusic is the sound-effects switch, isSound the background-music switch
    static constexpr bool& isMusic = core::appState.isMusic;
    static constexpr bool& isSound = core::appState.isSound;

    // Seat icons and board look
    static constexpr platform::Sprite& greenUserIcon = core::appState.greenUserIcon;
    static constexpr platform::Sprite& redUserIcon = core::appState.redUserIcon;
    static constexpr platform::Sprite& blueUserIcon = core::appState.blueUserIcon;
    static constexpr platform::Sprite& yellowUserIcon = core::appState.yellowUserIcon;
    static constexpr bool& IsLook2 = core::appState.IsLook2;

    // Layout against the 720 x 1280 design, for scene content: design units to screen pixels (M) and
    // back (R), computed in 32-bit floats in the order written.
    static float getMWidth(float value);
    static float getMHeight(float value);
    static float getRWidth(float value);
    static float getRHeight(float value);

    // Bulk switches for scene content: every object's active flag, or every object's tap target, in order.
    static void ButtonsOff(std::span<platform::SceneObject* const> objects, bool state);
    static void CollidersOff(std::span<platform::SceneObject* const> objects, bool state);
};
