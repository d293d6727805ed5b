#pragma once

#include <array>
#include <string>

#include "support/harness.hpp"

/// Taps on the seat screen, through the same controls a player uses.
namespace setup_walk {

/// The seat wanted of each seat button, in the play order Red, Blue, Yellow, Green: 0 leaves the Normal
/// computer, 1 seats a human (male icon), 2 a human (female icon), 3 empties the seat, 4 goes the whole
/// way round back to the Normal computer.
using SeatTaps = std::array<int, 4>;

/// Taps from a fresh seat (the Normal computer) to each seat wanted: through Hard, empty, a man, a woman
/// and Easy.
inline constexpr std::array<int, 5> kTapsTo{0, 3, 4, 2, 6};

inline constexpr std::array<const char*, 4> kSeatButtons{"SeatRed", "SeatBlue", "SeatYellow", "SeatGreen"};

/// On the seat screen: taps every seat to the seat wanted, then the play button, which shows the line-up.
inline void chooseSeats(Harness& h, const SeatTaps& taps) {
    for (std::size_t seat = 0; seat < 4; ++seat)
        for (int i = 0; i < kTapsTo.at(static_cast<std::size_t>(taps[seat])); ++i) h.tap(kSeatButtons[seat]);
    h.tap("BtnPlay");
}

/// From the seat screen into a match: `chooseSeats`, then the line-up's start button.
inline void startMatch(Harness& h, const SeatTaps& taps) {
    chooseSeats(h, taps);
    h.tap("BtnStart");
}

} // namespace setup_walk
