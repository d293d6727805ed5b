#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/cpu_level.hpp"
#include "core/player_state.hpp"

/// Four seats in the order red, blue, yellow, green, as given on the command line ("cpu,user,none,cpu").
using SeatList = std::array<PlayerState, 4>;

/// The level of each computer seat, in the same order.
using LevelList = std::array<CpuLevel, 4>;
inline constexpr LevelList kNormalLevels{CpuLevel::Normal, CpuLevel::Normal, CpuLevel::Normal, CpuLevel::Normal};

struct Seating {
    SeatList seats{};
    LevelList levels = kNormalLevels;
};

/// Parses the list; an error text is returned for anything but four of user, cpu-easy, cpu (Normal),
/// cpu-hard and none.
std::optional<Seating> parseSeatList(std::string_view text, std::string& error);
std::string_view seatName(PlayerState seat);
/// Seats the players as the seat screen's start button does before it loads the board.
void applySeats(const SeatList& seats, const LevelList& levels = kNormalLevels);
