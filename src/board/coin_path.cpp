/*
 * Answers where a pawn's move would lead by giving its own track constants and its colour's right
 * to turn in to the shared path functions, without changing the pawn.
 */
#include <algorithm>

#include "board/coin.hpp"
#include "board/track_path.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"

namespace {
board::Track trackOf(const Coin& pawn) {
    return {pawn.StartPosition, pawn.LastIndexBeforeFinalPath, pawn.HomeStartIndex, pawn.FinalPosition};
}
} // namespace

bool Coin::MayTurnIn() const { return !AppController::MustKillAnOpponent || GameManager::Find().HasKilled(PawnColor); }

int Coin::NextCell(int cell, bool mayTurnIn) const {
    return board::nextCell(trackOf(*this), pawnMovementShiftMovement, cell, mayTurnIn);
}

std::optional<int> Coin::LandingFrom(int from, int cells, const std::vector<int>* blocked) const {
    return board::landingFrom(trackOf(*this), pawnMovementShiftMovement, from, cells, MayTurnIn(), [&](int cell) {
        return blocked && std::find(blocked->begin(), blocked->end(), cell) != blocked->end();
    });
}

// Two cells short of the goal in the home column, 2 lands on it and 3 gives nothing; a yard pawn,
// below cell 1, gives nothing either.
std::optional<int> Coin::LandingCell(int cells) const { return LandingFrom(CurrentTilePosition, cells); }
