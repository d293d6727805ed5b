#include <string>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/computer_speed.hpp"
#include "match/game_manager.hpp"
#include "platform/services/log.hpp"

namespace {

// A step lasts ten frames at the normal pace: nine sliding frames and one landing frame.
constexpr float kStepFrames = 10;
// Share of the distance still left that one sliding frame covers grows by this much a normal frame.
constexpr float kStepGrowth = 0.12f;

} // namespace

int Coin::CellsPending() const {
    if (homePathRemainder > 0) return homePathRemainder;
    return isWrapPending ? shiftPathDifference : 0;
}

void Coin::ExtendLeg(int cells) {
    const bool mayTurnIn = MayTurnIn();
    // A leg walks cells whose numbers follow each other; the turn into the home column ends one too.
    auto legEndsAt = [&](int cell) {
        const int next = NextCell(cell, mayTurnIn);
        return next != cell + 1 || next == HomeStartIndex;
    };
    while (cells > 0 && !legEndsAt(CurrentTilePosition)) {
        ++CurrentTilePosition;
        --cells;
    }
    if (cells == 0) return;
    if (NextCell(CurrentTilePosition, mayTurnIn) == HomeStartIndex) {
        homePathRemainder = cells;
        isOnFinalPath = true;
    } else {
        shiftPathDifference = cells;
        isWrapPending = true;
    }
}

bool Coin::PlanWalk(int steps) {
    const int pending = CellsPending();
    const std::optional<int> plannedEnd = LandingFrom(CurrentTilePosition, pending);
    if (!plannedEnd || !LandingFrom(*plannedEnd, steps)) return false;
    if (homePathRemainder > 0) homePathRemainder += steps;
    else if (isWrapPending) shiftPathDifference += steps;
    else ExtendLeg(steps);
    CanMove = true;
    setUpdating(true);
    return true;
}

void Coin::Movement(int steps) {
    const bool pastHomeTurn = CurrentTilePosition > LastIndexBeforeFinalPath && !isOnFinalPath;
    if (pastHomeTurn && CurrentTilePosition + steps > FinalPosition - 3) {
        // A long move near the end of the track goes as two halves of 10 cells, one second apart.
        Movement2temps(10);
        splitMoveRunning_ = true;
        StartCoroutine(SplitMoveRoutine());
        AdvanceToNextTile();
        return;
    }
    if (PlanWalk(steps)) AdvanceToNextTile();
}

void Coin::Movement2temps(int steps) {
    platform::logDebug(std::to_string(steps));
    PlanWalk(steps);
}

platform::Routine Coin::SplitMoveRoutine() {
    co_await platform::waitSeconds(1);
    Movement2temps(10);
    splitMoveRunning_ = false;
}

void Coin::WalkStep() {
    if (!CanMove || AppController::_isDialogue) return;
    if (TempCurrentTile > CurrentTilePosition) {
        EndLeg();
        return;
    }
    platform::SceneObject& pawn = gameObject();
    const platform::Vec3 tile = obj->position();
    // A faster computer slides in fewer frames; at Instant speed it does not slide at all. A move in two
    // halves keeps the normal pace until its second half is planned, since where that finds the pawn
    // depends on the pace.
    const bool instant = !splitMoveRunning_ && computer_speed::instant();
    const float pace = splitMoveRunning_ ? 1 : computer_speed::factor();
    // Progress counts normal-pace frames; what a landing frame leaves over goes to the next step, so a
    // faster pace shortens the walk by exactly its factor.
    stepProgress += pace;
    if (stepProgress < kStepFrames && !instant) {
        const platform::Vec3 at = pawn.position();
        const float share = (stepProgress - pace) * kStepGrowth;
        pawn.setPosition({at.x + (tile.x - at.x) * share, at.y + (tile.y - at.y) * share, at.z});
        return;
    }
    pawnAudio->PlayOneShot(coinMoveSound);
    pawn.setPosition(tile);
    AdvanceToNextTile();
    // At Instant speed the rest of the leg is landed on in this same frame.
    while (instant && TempCurrentTile <= CurrentTilePosition) {
        pawn.setPosition(obj->position());
        AdvanceToNextTile();
    }
    stepProgress = instant ? 0 : stepProgress - kStepFrames;
}

void Coin::EndLeg() {
    CanMove = false;
    TempCurrentTile = CurrentTilePosition;
    FindCurrentTile();
    ViewController::Find().CheckPawnsAtSamePos(gameObject());
    if (const int left = CellsPending(); left > 0) {
        // The leg ended at the home turn or at the end of the track: the next leg starts past it.
        if (homePathRemainder > 0) platform::logDebug("I am here");
        const int next = NextCell(CurrentTilePosition, MayTurnIn());
        homePathRemainder = 0;
        isWrapPending = false;
        TempCurrentTile = next - 1;
        CurrentTilePosition = next;
        ExtendLeg(left - 1);
        AdvanceToNextTile();
        CanMove = true;
        return;
    }
    stepProgress = 0;
    EmitStop();
    ReachedHome();
    GameManager::Find().AfterMovementTurnCheck(gameObject());
}

void Coin::EmitStop() const {
    MatchEvents::emit("stop", [&] {
        return MatchEvent{{"colour", colourName(PawnColor)}, {"pawn", PawnIndex()}, {"cell", CurrentTilePosition}};
    });
}
