/*
 * Copies the live match into a Position, so that moves can be tried without changing the board.
 * Pawns, tracks and safe cells come from ViewController, capture flags from GameManager, and rules
 * and seats from AppController.
 */
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "match/position.hpp"

namespace ai {

Position snapshot() {
    ViewController& registry = ViewController::Find();
    GameManager& manager = GameManager::Find();
    Position position;
    position.pawns = AppController::NumOfCoins;
    // Filled by position, so the four values must keep the field order of PositionRules;
    // SixAlsoBringsCoinOut lands in sumOfFive.
    position.rules = {AppController::MustKillAnOpponent, AppController::TurnOnKilling,
                      AppController::TurnOnReachingHome, AppController::SixAlsoBringsCoinOut};
    for (int cell : registry.SafePositions)
        if (cell >= 1 && cell <= board::kLastCell) position.safe[static_cast<std::size_t>(cell)] = true;
    for (PawnType colour : kPlayOrder) {
        const auto& pawns = registry.CoinsOf(colour);
        for (std::size_t slot = 0; slot < pawns.size(); ++slot) {
            const Coin& pawn = *pawns[slot]->get<Coin>();
            position.cells[at(colour)][slot] = pawn.CurrentTilePosition;
            position.tracks[at(colour)] = {pawn.StartPosition, pawn.LastIndexBeforeFinalPath, pawn.HomeStartIndex,
                                           pawn.FinalPosition};
            // Each pawn overwrites the one shared wrap, which relies on all pawns carrying the
            // same track length.
            position.wrap = pawn.pawnMovementShiftMovement;
        }
        position.playing[at(colour)] =
            AppController::seatOf(colour) != PlayerState::None && !AppController::clearedFlag(colour);
        position.hasCaptured[at(colour)] = manager.HasKilled(colour);
    }
    return position;
}

} // namespace ai
