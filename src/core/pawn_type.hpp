#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// Colour of a pawn, seat, dice pair and turn. Play goes Red, Blue, Yellow, Green.
enum class PawnType : std::int32_t { Green = 0, Yellow = 1, Red = 2, Blue = 3 };

inline constexpr std::array<PawnType, 4> kPlayOrder{PawnType::Red, PawnType::Blue, PawnType::Yellow, PawnType::Green};

constexpr std::string_view colourName(PawnType colour) {
    switch (colour) {
    case PawnType::Red: return "Red";
    case PawnType::Blue: return "Blue";
    case PawnType::Yellow: return "Yellow";
    case PawnType::Green: break;
    }
    return "Green";
}

/// Of four per-colour values, the one that belongs to `colour`.
template <class T> constexpr T& byColour(PawnType colour, T& red, T& blue, T& yellow, T& green) {
    switch (colour) {
    case PawnType::Red: return red;
    case PawnType::Blue: return blue;
    case PawnType::Yellow: return yellow;
    case PawnType::Green: break;
    }
    return green;
}
