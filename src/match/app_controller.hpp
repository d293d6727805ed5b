#pragma once

#include <array>
#include <span>

#include "board/pawn_type.hpp"
#include "platform/scene_object.hpp"
#include "platform/sprite_renderer.hpp"

/// App-wide game state: one instance per process, living across scene loads.
struct AppController {
    // Dice
    static inline int DiceRandomNumber = 3;
    static inline int DiceRandomNUmber2 = 3;
    static inline bool sameDiceNumbers = false;
    static inline bool isDiceReadyToRoll = false;

    // Turn and match
    static inline bool IsGameOver = false;
    static inline int NumOfCoins = 0;
    static inline int numberOfPlayers = 0;
    static inline int playersLeft = 0;
    static inline bool isGreenCleared = false;
    static inline bool isRedCleared = false;
    static inline bool isYellowCleared = false;
    static inline bool isBlueCleared = false;
    /// The finished flag of a colour among the four above.
    static bool& clearedFlag(PawnType colour);
    static inline bool isReachedHome = false;
    static inline bool isCoinKilled = false;

    // House rules
    static inline bool SixGivesAnotherTurn = true;
    static inline bool SixAlsoBringsCoinOut = true;
    static inline bool ShowSafeCell = true;
    static inline bool TurnOnKilling = true;
    static inline bool TurnOnReachingHome = true;
    static inline bool MustKillAnOpponent = true;
    /// The six house rules in a fixed order, for what keeps them (a saved match, the last set-up).
    static std::array<bool*, 6> houseRules();

    // Dialogs and input blocking
    static inline bool _isDialogue = false;

    // Audio: isMusic is the sound-effects switch, isSound the background-music switch
    static inline bool isMusic = true;
    static inline bool isSound = true;

    // Seat icons and board look
    static inline platform::Sprite greenUserIcon;
    static inline platform::Sprite redUserIcon;
    static inline platform::Sprite blueUserIcon;
    static inline platform::Sprite yellowUserIcon;
    static inline bool IsLook2 = false;

    /// Puts every value back to its program-start default (a fresh process; used by tests and simulations).
    static void ResetToDefaults();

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
