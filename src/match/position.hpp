#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "board/board_layout.hpp"
#include "core/pawn_type.hpp"

/// A light copy of a match position, on which the computer player tries its moves: only cells, track
/// constants and what the rules need, never the scene's objects.
namespace ai {

constexpr std::size_t at(PawnType colour) { return static_cast<std::size_t>(colour); }

/// The house rules that change how a position plays on.
struct PositionRules {
    bool mustCapture = false; // a colour turns home only once it has captured
    bool captureBonus = true;
    bool homeBonus = true;
    bool sumOfFive = true;
};

struct Position {
    /// Every pawn's cell, by colour (`PawnType`) and slot; below 1 is the yard.
    std::array<std::array<int, 4>, 4> cells{};
    std::array<board::Track, 4> tracks = board::kTracks;
    /// A colour is playing while its seat is taken and it has not finished.
    std::array<bool, 4> playing{};
    std::array<bool, 4> hasCaptured{};
    /// Cells on which no capture takes place.
    std::array<bool, board::kLastCell + 1> safe{};
    int wrap = board::kTrackCells;
    int pawns = 4;
    PositionRules rules;

    const board::Track& track(PawnType colour) const { return tracks[at(colour)]; }
    int& cell(PawnType colour, int slot) { return cells[at(colour)][static_cast<std::size_t>(slot)]; }
    int cell(PawnType colour, int slot) const { return cells[at(colour)][static_cast<std::size_t>(slot)]; }
    bool onTrack(int cell) const { return cell >= 1 && cell <= wrap; }
    bool isSafe(int cell) const {
        return cell >= 1 && cell <= board::kLastCell && safe[static_cast<std::size_t>(cell)];
    }
};

/// The position of the match on the board now.
Position snapshot();

inline bool mayTurnIn(const Position& position, PawnType colour) {
    return !position.rules.mustCapture || position.hasCaptured[at(colour)];
}
/// Whether two pawns of one colour hold track cell `cell`.
bool blockadeOn(const Position& position, int cell);
/// Every cell `blockadeOn` holds for, marked at once.
using CellMarks = std::array<bool, board::kLastCell + 1>;
CellMarks blockades(const Position& position);
/// Where the pawn's walk of `cells` cells ends, or nothing past the goal or, with `respectBlockades`,
/// through a blockade; a move that lands exactly on the goal is never stopped.
std::optional<int> landing(const Position& position, PawnType colour, int slot, int cells, bool respectBlockades);
/// Cells the pawn has come from its yard: 0 in the yard, 1 on its start cell, most on its goal.
inline int progress(const Position& position, PawnType colour, int cell) {
    if (cell < 1) return 0;
    const board::Track& track = position.track(colour);
    const int wrap = position.wrap;
    if (cell <= wrap) return (cell - track.StartPosition + wrap) % wrap + 1;
    const int toTurn = (track.LastIndexBeforeFinalPath - track.StartPosition + wrap) % wrap + 1;
    return toTurn + cell - track.HomeStartIndex + 1;
}
/// The progress of a pawn on its goal.
int fullProgress(const Position& position, PawnType colour);

/// What a move led to.
struct MoveOutcome {
    int captured = 0; // opponent pawns sent back to their yards
    bool home = false;
};
/// Puts the pawn on `to` (its start cell for an entry) and sends the opponents there back, off the safe cells.
MoveOutcome place(Position& position, PawnType colour, int slot, int to);

/// Whether a colour's pawns could capture on `cell` there.
inline bool capturable(const Position& position, int cell) { return position.onTrack(cell) && !position.isSafe(cell); }

} // namespace ai
