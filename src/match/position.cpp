/*
 * Applies the movement and capture rules to a copied Position. landing finds where a walk ends,
 * asking blockadeOn about cells on the way, and place puts a pawn on a cell and changes the copy,
 * including the capture flag that mayTurnIn reads for later walks.
 */
#include "match/position.hpp"

#include "board/track_path.hpp"

namespace ai {

bool blockadeOn(const Position& position, int cell) {
    if (!position.onTrack(cell)) return false;
    for (PawnType colour : kPlayOrder) {
        int here = 0;
        for (int slot = 0; slot < position.pawns; ++slot) here += position.cell(colour, slot) == cell;
        if (here >= 2) return true;
    }
    return false;
}

CellMarks blockades(const Position& position) {
    CellMarks marks{};
    for (const auto& colour : position.cells)
        for (int slot = 0; slot < position.pawns; ++slot)
            for (int later = slot + 1; later < position.pawns; ++later)
                if (colour[static_cast<std::size_t>(slot)] == colour[static_cast<std::size_t>(later)] &&
                    position.onTrack(colour[static_cast<std::size_t>(slot)]))
                    marks[static_cast<std::size_t>(colour[static_cast<std::size_t>(slot)])] = true;
    return marks;
}

std::optional<int> landing(const Position& position, PawnType colour, int slot, int cells, bool respectBlockades) {
    const board::Track& track = position.track(colour);
    const int from = position.cell(colour, slot);
    // This first walk ignores blockades. It settles whether the move ends exactly on the goal,
    // which must be known before a blockade may refuse it.
    const std::optional<int> free =
        board::landingFrom(track, position.wrap, from, cells, mayTurnIn(position, colour), [](int) { return false; });
    if (!free || !respectBlockades || *free == track.FinalPosition) return free;
    return board::landingFrom(track, position.wrap, from, cells, mayTurnIn(position, colour),
                              [&](int cell) { return blockadeOn(position, cell); });
}

int fullProgress(const Position& position, PawnType colour) {
    return progress(position, colour, position.track(colour).FinalPosition);
}

MoveOutcome place(Position& position, PawnType colour, int slot, int to) {
    MoveOutcome outcome;
    position.cell(colour, slot) = to;
    outcome.home = to == position.track(colour).FinalPosition;
    // Yard, safe and home cells stop here, so pawns of several colours can share a safe cell.
    if (!capturable(position, to)) return outcome;
    for (PawnType other : kPlayOrder) {
        if (other == colour) continue;
        for (int& cell : position.cells[at(other)])
            if (cell == to) {
                // Any value below 1 is the yard, so progress counts this pawn as 0 from now on.
                cell = -1;
                ++outcome.captured;
            }
    }
    if (outcome.captured > 0) position.hasCaptured[at(colour)] = true;
    return outcome;
}

} // namespace ai
