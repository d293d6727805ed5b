/*
 * Does the board-wide work on pawns: clearing highlights and marks, spreading pawns that share a
 * cell, sending captured pawns home and recording blockades. Pawns share a cell when their
 * CurrentTilePosition is equal, whatever their drawn position. A blockade lives in two places that
 * must agree: a slot of GameManager's blockedIndexes holds the cell, while each member pawn holds
 * the slot number and a partner. Coin::RemoveBlocker undoes what BlockCheck records here.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/coin.hpp"
#include "board/tiles_unique_id.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/services/log.hpp"

namespace {

constexpr float kStackOffset = 0.3f;

Coin& coinOf(platform::SceneObject* pawn) { return *pawn->get<Coin>(); }

/// Runs `action` on every pawn, index by index, and within an index in the given colour order.
template <class Action>
void forEachPawn(ViewController& registry, const std::array<PawnType, 4>& order, int count, Action action) {
    for (int i = 0; i < count; ++i)
        for (PawnType colour : order) action(coinOf(registry.CoinsOf(colour)[static_cast<std::size_t>(i)]));
}

/// Moves a stacked pawn along the axis of the cell it stands on.
void spread(Coin& pawn, float offset) {
    platform::SceneObject& object = pawn.gameObject();
    platform::Vec3 at = object.position();
    // The axis comes from obj, the tile last found by FindCurrentTile, so obj must be set before a
    // pawn is spread.
    if (pawn.obj->get<TilesUniqueId>()->isVertical) at.y += offset;
    else at.x += offset;
    object.setPosition(at);
}

std::string blockedLine(PawnType colour) {
    // The blue line is lower-case in the log.
    return colour == PawnType::Blue ? " blue Path Blocked" : " " + std::string(colourName(colour)) + " Path Blocked";
}

} // namespace

void ViewController::AnimationAndInputOff() {
    forEachPawn(*this, {PawnType::Red, PawnType::Yellow, PawnType::Blue, PawnType::Green}, 4, [](Coin& pawn) {
        pawn.SetHighlight(false);
        pawn.ShowChooser(false);
        // MarksChanged is not needed here: the pawn's next Update calls it and leaves the Update
        // pass if no walk is under way.
        pawn.TakeInput = pawn.TakeInput2 = false;
        pawn.gameObject().setLocalScale({1, 1, 1});
    });
}

// Unlike AnimationAndInputOff, this leaves TakeInput and TakeInput2 set, which HandleTap relies on
// while a chooser is open.
void ViewController::AnimationStoper() {
    forEachPawn(*this, {PawnType::Red, PawnType::Blue, PawnType::Green, PawnType::Yellow}, 4, [](Coin& pawn) {
        pawn.SetHighlight(false);
        pawn.ShowChooser(false);
    });
}

void ViewController::CheckPawnsAtSamePos(platform::SceneObject& pawn) {
    const Coin& mover = coinOf(&pawn);
    // The mover stays put; only the next two pawns found on its cell are spread.
    std::array<Coin*, 2> others{};
    std::size_t found = 0;
    // The search order decides who moves: with a yellow mover and red, green and blue pawns of
    // index 0 on its cell, red shifts by -0.3, green by +0.3 and blue keeps its place.
    forEachPawn(*this, {PawnType::Red, PawnType::Green, PawnType::Blue, PawnType::Yellow}, AppController::NumOfCoins,
                [&](Coin& other) {
                    if (found < others.size() && &other != &mover &&
                        other.CurrentTilePosition == mover.CurrentTilePosition)
                        others[found++] = &other;
                });
    if (found >= 1) spread(*others[0], -kStackOffset);
    if (found >= 2) spread(*others[1], kStackOffset);
}

// The colour given is the one that loses pawns. The mover is not excluded from the search, so
// passing its own colour would send it home too.
void ViewController::CaptureValues(PawnType colour, platform::SceneObject& mover) {
    const int cell = coinOf(&mover).CurrentTilePosition;
    if (IsSafe(cell)) return;
    const Pawns& pawns = CoinsOf(colour);
    // There is no stop at the first hit: each pawn of the colour on the cell goes home.
    for (std::size_t i = 0; i < pawns.size(); ++i) {
        Coin& pawn = coinOf(pawns[i]);
        if (pawn.CurrentTilePosition != cell) continue;
        MatchEvents::emit("capture", [&] {
            return MatchEvent{{"colour", colourName(colour)}, {"pawn", static_cast<int>(i)}, {"cell", cell}};
        });
        pawn.ResetToHome();
    }
}

bool ViewController::OccupiedAi(PawnType colour, int cell) {
    // A pawn on a safe cell does not count, matching CaptureValues, which takes nothing there.
    if (IsSafe(cell)) return false;
    for (platform::SceneObject* pawn : CoinsOf(colour))
        if (coinOf(pawn).CurrentTilePosition == cell) return true;
    return false;
}

void ViewController::BlockCheck(PawnType colour, platform::SceneObject& mover) {
    Coin& a = coinOf(&mover);
    const int cell = a.CurrentTilePosition;
    // Yard pawns share values below 1 and would otherwise look like a blockade.
    if (cell < 1) return;
    std::vector<int>& table = GameManager::Find().blockedIndexes;
    std::vector<Coin*> others;
    for (platform::SceneObject* pawn : CoinsOf(colour))
        if (pawn != &mover && coinOf(pawn).CurrentTilePosition == cell) others.push_back(&coinOf(pawn));
    if (others.empty()) return;

    // One blockade per cell: a pawn arriving on a recorded blockade joins it.
    const auto held = std::find(table.begin(), table.end(), cell);
    if (held != table.end()) {
        const auto slot = static_cast<std::int32_t>(held - table.begin());
        a.isPathBlocker = true;
        a.blockedPathIndex = slot;
        // With several members already there, the last one found becomes the partner.
        for (Coin* b : others)
            if (b->isPathBlocker && b->blockedPathIndex == slot) a.otherPathBlocker = &b->gameObject();
        platform::logDebug(blockedLine(colour));
        return;
    }
    // RemoveBlocker frees a slot by writing 0. With the table {12, 0, 30}, a blockade on cell 7
    // takes slot 1.
    const auto free = std::find_if(table.begin(), table.end(), [](int slot) { return slot <= 0; });
    if (free == table.end()) return; // every slot is taken: no blockade
    const auto slot = static_cast<std::int32_t>(free - table.begin());
    *free = cell;
    a.isPathBlocker = true;
    a.otherPathBlocker = &others.front()->gameObject();
    // With two pawns already there, both name the mover and the mover names the first; if the
    // mover leaves, RemoveBlocker links those two to each other.
    for (Coin* b : others) {
        b->isPathBlocker = true;
        b->otherPathBlocker = &mover;
        b->blockedPathIndex = slot;
    }
    platform::logDebug(blockedLine(colour));
    a.blockedPathIndex = slot;
    MatchEvents::emit("blockade", [&] {
        return MatchEvent{{"colour", colourName(colour)}, {"cell", cell}, {"slot", slot}};
    });
}
