#pragma once

#include <string_view>

#include "core/pawn_type.hpp"

/// Names of the scene objects the game looks up by name.
namespace names {

inline constexpr std::string_view kGameManager = "GameManager";
inline constexpr std::string_view kViewController = "ViewController";
inline constexpr std::string_view kUsers = "Users";

inline constexpr std::string_view kDiceRed = "DiceRed";
inline constexpr std::string_view kDiceBlue = "DiceBlue";
inline constexpr std::string_view kDiceYellow = "DiceYellow";
inline constexpr std::string_view kDiceGreen = "DiceGreen";

/// The object holding a colour's pair of dice.
constexpr std::string_view diceOf(PawnType colour) {
    return byColour(colour, kDiceRed, kDiceBlue, kDiceYellow, kDiceGreen);
}

} // namespace names
