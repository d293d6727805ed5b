#include <algorithm>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"

bool Coin::MayTurnIn() const { return !AppController::MustKillAnOpponent || GameManager::Find().HasKilled(PawnColor); }

int Coin::NextCell(int cell, bool mayTurnIn) const {
    if (cell > pawnMovementShiftMovement) return cell + 1; // up the home column
    if (cell == LastIndexBeforeFinalPath && mayTurnIn) return HomeStartIndex;
    if (cell == pawnMovementShiftMovement) return 1;
    return cell + 1;
}

std::optional<int> Coin::LandingFrom(int from, int cells, const std::vector<int>* blocked) const {
    if (from < 1) return std::nullopt; // a yard pawn enters; it has no path
    const bool mayTurnIn = MayTurnIn();
    int cell = from;
    for (int step = 0; step < cells; ++step) {
        if (cell == FinalPosition) return std::nullopt; // the path would run past the goal
        cell = NextCell(cell, mayTurnIn);
        const bool onTrack = cell <= pawnMovementShiftMovement;
        if (blocked && onTrack && std::find(blocked->begin(), blocked->end(), cell) != blocked->end())
            return std::nullopt;
    }
    return cell;
}

std::optional<int> Coin::LandingCell(int cells) const { return LandingFrom(CurrentTilePosition, cells); }
