#include <algorithm>
#include <vector>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/computer_speed.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/engine.hpp"

namespace {

bool inYard(const Coin& pawn) { return pawn.CurrentTilePosition < 1; }

/// Whether the pawn, on its way, can move `cells` cells: its path neither runs past its goal nor
/// crosses a blockade.
bool moveIsOpen(const GameManager& manager, const Coin& pawn, int cells) {
    const bool onItsWay = pawn.CurrentTilePosition >= 1 && pawn.CurrentTilePosition < pawn.FinalPosition;
    return cells >= 1 && onItsWay && pawn.LandingCell(cells) && !manager.FindBlockage(pawn, cells);
}

/// The keys of the "dispatch" event: where every pawn stands, the blockade table,
/// and what it made of the pawns on turn.
MatchEvent dispatchEvent(ViewController& registry, PawnType turn, const std::vector<int>& table,
                         const GameManager::Pawns& pawns) {
    // Objects are given their room first: growing one copies every value it already holds.
    MatchEvent cells = MatchEvent::object();
    cells.get_ref<MatchEvent::object_t&>().reserve(kPlayOrder.size());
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
    MatchEvent event = MatchEvent::object();
    event.get_ref<MatchEvent::object_t&>().reserve(7);
    event["colour"] = colourName(turn);
    event["d1"] = AppController::DiceRandomNumber;
    event["d2"] = AppController::DiceRandomNUmber2;
    event["cells"] = std::move(cells);
    event["blocked"] = table;
    event["blockers"] = std::move(blockers);
    event["marks"] = std::move(marks);
    return event;
}

} // namespace

bool GameManager::FindBlockage(const Coin& pawn, int cells) const {
    // Only track cells are looked at: home columns and goals never stop a move.
    return pawn.LandingCell(cells) && !pawn.LandingFrom(pawn.CurrentTilePosition, cells, &blockedIndexes);
}

void GameManager::TurnFlowDiceRolled() {
    const PawnType turn = Coin::CurrentTurn;
    ViewController& registry = ViewController::Find();
    Pawns& pawns = registry.CoinsOf(turn);
    if (AppController::DiceRandomNumber == AppController::DiceRandomNUmber2) AppController::sameDiceNumbers = true;
    MarkMoves(pawns);
    MatchEvents::emit("dispatch", [&] { return dispatchEvent(registry, turn, blockedIndexes, pawns); });
    PlayMarkedMoves(pawns);
}

void GameManager::MarkMoves(Pawns& pawns) {
    const int die1 = AppController::DiceRandomNumber;
    const int die2 = AppController::DiceRandomNUmber2;
    const auto count = static_cast<std::size_t>(AppController::NumOfCoins);
    auto coin = [&](std::size_t i) -> Coin& { return *pawns[i]->get<Coin>(); };

    bool blockadeBroken = false;
    bool entering = false;

    // Doubles: the colour's blockade pawns are the ones offered, so that the blockade is broken.
    if (die1 == die2) {
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            Coin& pawn = coin(i);
            pawn.TakeInput = pawn.TakeInput2 = false;
            if (!pawn.isPathBlocker) continue;
            // A move that runs past the goal, or a pawn off its way, breaks nothing. The blockade itself
            // stands until one of its pawns leaves the cell.
            if (moveIsOpen(*this, pawn, die1)) blockadeBroken = true;
            if (moveIsOpen(*this, pawn, die2)) {
                pawn.TakeInput2 = true;
                blockadeBroken = true;
            }
        }
    }

    // Entry: a yard pawn comes out on a five, or on a sum of five, onto a start cell free of blockades.
    auto offerEntry = [&](bool withDie1) {
        for (std::size_t i = 0; i < count; ++i) {
            Coin& pawn = coin(i);
            if (!inYard(pawn) ||
                std::find(blockedIndexes.begin(), blockedIndexes.end(), pawn.StartPosition) != blockedIndexes.end())
                continue;
            (withDie1 ? pawn.TakeInput : pawn.TakeInput2) = true;
            entering = true;
        }
    };
    if (die1 == 5 || (die2 == 5 && !blockadeBroken)) offerEntry(die1 == 5);
    if (die1 + die2 == 5 && !blockadeBroken && !entering && AppController::SixAlsoBringsCoinOut) offerEntry(true);

    // Ordinary moves: each die on its own, never past the goal, never onto or past a blockade on the track.
    if (!blockadeBroken && !entering) {
        for (std::size_t i = 0; i < count; ++i) {
            Coin& pawn = coin(i);
            if (inYard(pawn) || pawn.CurrentTilePosition >= pawn.FinalPosition) continue;
            pawn.TakeInput = moveIsOpen(*this, pawn, die1);
            pawn.TakeInput2 = moveIsOpen(*this, pawn, die2);
        }
    }
    for (std::size_t i = 0; i < pawns.size(); ++i) coin(i).MarksChanged();
}

void GameManager::PlayMarkedMoves(Pawns& pawns) {
    const auto count = static_cast<std::size_t>(AppController::NumOfCoins);
    const auto marked = [&](std::size_t i) {
        return pawns[i]->get<Coin>()->TakeInput || pawns[i]->get<Coin>()->TakeInput2;
    };
    std::size_t markedCount = 0;
    for (std::size_t i = 0; i < count; ++i) markedCount += marked(i);
    if (markedCount == 0) {
        Invoke("TurnUpdate", computer_speed::delay(1));
    } else if (AppController::seatOf(Coin::CurrentTurn) == PlayerState::Cpu) {
        currentPawns = pawns;
        CreateAi(currentPawns);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            if (marked(i)) platform::engine().SendMessage(*pawns[i], "CoinClick");
        saved_match::save(saved_match::Rest::Choose);
    }
}
