#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/board_layout.hpp"
#include "board/coin.hpp"
#include "board/tiles_unique_id.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/log.hpp"

namespace {

Coin& coinOf(platform::SceneObject* pawn) { return *pawn->get<Coin>(); }

/// Runs `action` on every pawn, index by index, and within an index in the given colour order.
template <class Action>
void forEachPawn(ViewController& registry, const std::array<PawnType, 4>& order, int count, Action action) {
    for (int i = 0; i < count; ++i)
        for (PawnType colour : order) action(coinOf(registry.CoinsOf(colour)[static_cast<std::size_t>(i)]));
}

/// How pawns sharing a cell stand in it: side by side across the lane, then in rows along it.
struct CellGrid {
    int columns;
    float share;   // of a pawn's own size
    float spacing; // between neighbours' centres, in cells
};

CellGrid gridFor(std::size_t pawns) {
    if (pawns <= 1) return {1, 1, 0};
    if (pawns <= 4) return {2, 0.52f, 0.5f};
    return {3, 0.36f, 0.33f};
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
        pawn.TakeInput = pawn.TakeInput2 = false;
        pawn.gameObject().setLocalScale({1, 1, 1});
    });
}

void ViewController::AnimationStoper() {
    forEachPawn(*this, {PawnType::Red, PawnType::Blue, PawnType::Green, PawnType::Yellow}, 4, [](Coin& pawn) {
        pawn.SetHighlight(false);
        pawn.ShowChooser(false);
    });
}

void ViewController::CheckPawnsAtSamePos(platform::SceneObject& pawn) {
    ArrangeCell(coinOf(&pawn).CurrentTilePosition);
}

void ViewController::ArrangeCell(int cell) {
    if (cell < 1) return;
    std::vector<Coin*> here;
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < AppController::NumOfCoins; ++i) {
            Coin& pawn = coinOf(CoinsOf(colour)[static_cast<std::size_t>(i)]);
            if (pawn.CurrentTilePosition == cell && !pawn.CanMove && pawn.gameObject().activeSelf())
                here.push_back(&pawn);
        }
    if (here.empty()) return;
    const board::CellPlace place = board::cellPlace(cell);
    const CellGrid grid = gridFor(here.size());
    const int rows = (static_cast<int>(here.size()) + grid.columns - 1) / grid.columns;
    for (std::size_t n = 0; n < here.size(); ++n) {
        const int column = static_cast<int>(n) % grid.columns, row = static_cast<int>(n) / grid.columns;
        const float across = (static_cast<float>(column) - static_cast<float>(grid.columns - 1) / 2) * grid.spacing;
        const float along = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * grid.spacing;
        // The lane runs along y where pawns used to spread on y: side by side is then along x.
        const platform::Vec3 at = place.isVertical
                                      ? platform::Vec3{place.position.x + across, place.position.y + along, 0}
                                      : platform::Vec3{place.position.x + along, place.position.y + across, 0};
        here[n]->StandAt({at.x, at.y, here[n]->gameObject().position().z}, grid.share);
    }
}

void ViewController::ArrangeEveryCell() {
    for (int cell = 1; cell <= board::kLastCell; ++cell) ArrangeCell(cell);
}

void ViewController::CaptureValues(PawnType colour, platform::SceneObject& mover) {
    const int cell = coinOf(&mover).CurrentTilePosition;
    if (IsSafe(cell)) return;
    const Pawns& pawns = CoinsOf(colour);
    bool captured = false;
    for (std::size_t i = 0; i < pawns.size(); ++i) {
        Coin& pawn = coinOf(pawns[i]);
        if (pawn.CurrentTilePosition != cell) continue;
        MatchEvents::emit("capture", [&] {
            return MatchEvent{{"colour", colourName(colour)}, {"pawn", static_cast<int>(i)}, {"cell", cell}};
        });
        pawn.ResetToHome();
        captured = true;
    }
    // The mover has the cell to itself again.
    if (captured) ArrangeCell(cell);
}

bool ViewController::OccupiedAi(PawnType colour, int cell) {
    if (IsSafe(cell)) return false;
    for (platform::SceneObject* pawn : CoinsOf(colour))
        if (coinOf(pawn).CurrentTilePosition == cell) return true;
    return false;
}

void ViewController::BlockCheck(PawnType colour, platform::SceneObject& mover) {
    Coin& a = coinOf(&mover);
    const int cell = a.CurrentTilePosition;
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
        for (Coin* b : others)
            if (b->isPathBlocker && b->blockedPathIndex == slot) a.otherPathBlocker = &b->gameObject();
        platform::logDebug(blockedLine(colour));
        return;
    }
    const auto free = std::find_if(table.begin(), table.end(), [](int slot) { return slot <= 0; });
    if (free == table.end()) return; // every slot is taken: no blockade
    const auto slot = static_cast<std::int32_t>(free - table.begin());
    *free = cell;
    a.isPathBlocker = true;
    a.otherPathBlocker = &others.front()->gameObject();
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
