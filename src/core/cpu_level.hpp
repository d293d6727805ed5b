#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// How well a computer seat plays: Easy keeps out of the way, Normal is the game's own player, Hard looks
/// ahead over the dice to come.
enum class CpuLevel : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

inline constexpr std::array<CpuLevel, 3> kCpuLevels{CpuLevel::Easy, CpuLevel::Normal, CpuLevel::Hard};

/// The level's name as the seat screen shows it and the match events write it.
constexpr std::string_view levelName(CpuLevel level) {
    switch (level) {
    case CpuLevel::Easy: return "Easy";
    case CpuLevel::Hard: return "Hard";
    case CpuLevel::Normal: break;
    }
    return "Normal";
}

/// The level a stored number stands for, or nothing for a number no level has.
constexpr std::optional<CpuLevel> levelFromNumber(int number) {
    for (CpuLevel level : kCpuLevels)
        if (static_cast<int>(level) == number) return level;
    return std::nullopt;
}
