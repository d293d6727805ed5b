#pragma once

#include <optional>

#include "board/board_layout.hpp"

/// The path a pawn walks, from the track constants alone: what the pawns on the board and the computer
/// player's copies of a position both follow.
namespace board {

/// The cell a pawn of `track` steps on after `cell`, on a track of `wrap` cells.
constexpr int nextCell(const Track& track, int wrap, int cell, bool mayTurnIn) {
    if (cell > wrap) return cell + 1; // up the home column
    if (cell == track.LastIndexBeforeFinalPath && mayTurnIn) return track.HomeStartIndex;
    if (cell == wrap) return 1;
    return cell + 1;
}

/// The last cell of a path of `cells` cells from board cell `from`, or nothing when the path runs past
/// the goal or steps on a track cell for which `blocked` holds.
template <class Blocked>
std::optional<int> landingFrom(const Track& track, int wrap, int from, int cells, bool mayTurnIn, Blocked blocked) {
    if (from < 1) return std::nullopt; // a yard pawn enters; it has no path
    int cell = from;
    for (int step = 0; step < cells; ++step) {
        if (cell == track.FinalPosition) return std::nullopt; // the path would run past the goal
        cell = nextCell(track, wrap, cell, mayTurnIn);
        if (cell <= wrap && blocked(cell)) return std::nullopt;
    }
    return cell;
}

} // namespace board
