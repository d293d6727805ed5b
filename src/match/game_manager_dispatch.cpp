#include <algorithm>
#include <vector>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "match/computer_speed.hpp"
#include "match/saved_match.hpp"
#include "platform/engine.hpp"

namespace {

/// Whether a blockade on cell `blocked` stops a move of `cells` cells from `cell`, where the track
/// wraps after `wrapPoint`. A move that wraps is stopped both by the cells it crosses before the wrap
/// and by those after it.
bool stops(int blocked, int cell, int wrapPoint, int cells) {
    const int end = cell + cells;
    if (end <= wrapPoint) return cell < blocked && blocked <= end;
    return blocked <= end - wrapPoint || (cell < blocked && blocked <= wrapPoint);
}

bool inYard(const Coin& pawn) { return pawn.CurrentTilePosition < 1; }
bool onItsWay(const Coin& pawn) { return pawn.CurrentTilePosition > 0 && pawn.CurrentTilePosition < pawn.FinalPosition; }

MatchEvent dispatchEvent(ViewController& registry, PawnType turn, const std::vector<int>& tableBefore,
                         const GameManager::Pawns& pawns) {
    MatchEvent cells;
    for (PawnType colour : kPlayOrder) {
        MatchEvent row = MatchEvent::array();
        for (platform::SceneObject* pawn : registry.CoinsOf(colour))
            row.push_back(pawn->get<Coin>()->CurrentTilePosition);
        cells[std::string(colourName(colour))] = std::move(row);
    }
    MatchEvent blockers = MatchEvent::array();
    MatchEvent marks = MatchEvent::array();
    for (platform::SceneObject* object : pawns) {
        const Coin& pawn = *object->get<Coin>();
        blockers.push_back({pawn.isPathBlocker, pawn.blockedPathIndex});
        marks.push_back({pawn.TakeInput, pawn.TakeInput2});
    }
    return {{"e", "dispatch"},
            {"colour", colourName(turn)},
            {"d1", AppController::DiceRandomNumber},
            {"d2", AppController::DiceRandomNUmber2},
            {"cells", std::move(cells)},
            {"blocked", tableBefore},
            {"blockers", std::move(blockers)},
            {"marks", std::move(marks)}};
}

} // namespace

bool GameManager::FindBlockage(int cell, int wrapPoint, int cells) const {
    // Every slot takes part, free ones (0) included.
    return std::any_of(blockedIndexes.begin(), blockedIndexes.end(),
                       [&](int blocked) { return stops(blocked, cell, wrapPoint, cells); });
}

void GameManager::TurnFlowDiceRolled() {
    const PawnType turn = Coin::CurrentTurn;
    ViewController& registry = ViewController::Find();
    Pawns& pawns = registry.CoinsOf(turn);
    const int die1 = AppController::DiceRandomNumber;
    const int die2 = AppController::DiceRandomNUmber2;
    const auto count = static_cast<std::size_t>(AppController::NumOfCoins);
    const std::vector<int> tableBefore = MatchEvents::enabled() ? blockedIndexes : std::vector<int>{};
    auto coin = [&](std::size_t i) -> Coin& { return *pawns[i]->get<Coin>(); };

    bool blockadeBroken = false;
    bool entering = false;

    // Doubles: the colour's blockade pawns are the ones offered, so that the blockade is broken.
    if (die1 == die2) {
        AppController::sameDiceNumbers = true;
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            Coin& pawn = coin(i);
            pawn.TakeInput = pawn.TakeInput2 = false;
            if (!pawn.isPathBlocker) continue;
            const int cell = pawn.CurrentTilePosition;
            const int wrapPoint = pawn.pawnMovementShiftMovement;
            if (!FindBlockage(cell, wrapPoint, die1)) {
                int& slot = blockedIndexes.at(static_cast<std::size_t>(pawn.blockedPathIndex));
                if (slot > 0)
                    MatchEvents::emit([&] {
                        return MatchEvent{{"e", "unblock"}, {"colour", colourName(turn)}, {"slot", pawn.blockedPathIndex}};
                    });
                slot = 0;
                blockadeBroken = true;
            }
            // Only a move the pawn can make is offered: on its way, and not past its goal.
            if (!FindBlockage(cell, wrapPoint, die2) && onItsWay(pawn) && cell + die2 <= pawn.FinalPosition) {
                pawn.TakeInput2 = true;
                blockadeBroken = true;
            }
        }
    }

    // Entry: a yard pawn comes out on a five, or on a sum of five, onto a start cell free of blockades.
    auto offerEntry = [&](bool withDie1) {
        for (std::size_t i = 0; i < count; ++i) {
            Coin& pawn = coin(i);
            if (!inYard(pawn) || std::find(blockedIndexes.begin(), blockedIndexes.end(), pawn.StartPosition) != blockedIndexes.end())
                continue;
            (withDie1 ? pawn.TakeInput : pawn.TakeInput2) = true;
            entering = true;
        }
    };
    if (die1 == 5 || (die2 == 5 && !blockadeBroken)) offerEntry(die1 == 5);
    if (die1 + die2 == 5 && !blockadeBroken && !entering && AppController::SixAlsoBringsCoinOut) offerEntry(true);

    // Ordinary moves: each die on its own, never past the goal, never onto or past a blockade unless
    // the move ends exactly on the goal.
    if (!blockadeBroken && !entering) {
        for (std::size_t i = 0; i < count; ++i) {
            Coin& pawn = coin(i);
            if (!onItsWay(pawn)) continue;
            const int cell = pawn.CurrentTilePosition;
            auto offered = [&](int die) {
                const bool blocked = std::any_of(blockedIndexes.begin(), blockedIndexes.end(), [&](int b) {
                    return b >= 1 && stops(b, cell, pawn.pawnMovementShiftMovement, die);
                });
                const bool stopped = blocked && cell + die < pawn.FinalPosition;
                return die >= 1 && cell + die <= pawn.FinalPosition && !stopped;
            };
            pawn.TakeInput = offered(die1);
            pawn.TakeInput2 = offered(die2);
        }
    }

    MatchEvents::emit([&] { return dispatchEvent(registry, turn, tableBefore, pawns); });

    std::size_t marked = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (coin(i).TakeInput || coin(i).TakeInput2) ++marked;
    if (marked == 0) {
        Invoke("TurnUpdate", computer_speed::delay(1));
    } else if (AppController::SeatOf(turn) == PlayerState::Cpu) {
        currentPawns = pawns;
        CreateAi(currentPawns);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            if (coin(i).TakeInput || coin(i).TakeInput2) platform::engine().SendMessage(*pawns[i], "CoinClick");
        saved_match::save(saved_match::Rest::Choose);
    }
}
