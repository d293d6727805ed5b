/*
 * Starts a match and passes the turn from colour to colour. Start either resumes a saved match one
 * frame later or clears the shared state and has TurnInitialise begin with Red. From then on
 * TurnUpdate steps to the next seat able to play, shows its die and glow, and readies the die for
 * a person or triggers its animation for the computer. A turn begun this way is saved at the roll,
 * and Coin::CurrentTurn holds the colour on turn for all these steps.
 */
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "core/utility.hpp"
#include "match/dice_anim_controller.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"

namespace {

/// Red, Blue, Yellow, Green and round again.
PawnType nextInPlayOrder(PawnType colour) {
    switch (colour) {
    case PawnType::Green: return PawnType::Red;
    case PawnType::Red: return PawnType::Blue;
    case PawnType::Blue: return PawnType::Yellow;
    case PawnType::Yellow: break;
    }
    // Yellow's case, and the fallback that gives every path a result.
    return PawnType::Green;
}

// Returns the counter itself, so that TurnUpdate can raise and reset it in place.
int& humanTurnsOf(GameManager& manager, PawnType colour) {
    return byColour(colour, manager.redHumanTurns, manager.blueHumanTurns, manager.yellowHumanTurns,
                    manager.greenHumanTurns);
}

/// Some pawn of the colour, among those in play, has not reached its goal.
bool hasPawnsOut(PawnType colour) {
    const ViewController::Pawns& pawns = ViewController::Find().CoinsOf(colour);
    for (int i = 0; i < AppController::NumOfCoins && i < static_cast<int>(pawns.size()); ++i) {
        const Coin* coin = pawns[static_cast<std::size_t>(i)]->get<Coin>();
        // A pawn in the yard stands below 1, so it counts as not yet home as well.
        if (coin->CurrentTilePosition < coin->FinalPosition) return true;
    }
    return false;
}

} // namespace

void GameManager::Start() {
    if (!isGamePlay) return;
    currentPawns = {};
    // A resumed match returns before the resets and the first turn below; those belong to a new
    // match only.
    if (saved_match::resumePending()) {
        StartCoroutine(ResumeAfterFirstFrame());
        return;
    }
    // Nothing of an earlier match carries over: no extra roll, no finished colour.
    AppController::sameDiceNumbers = false;
    AppController::playersLeft = 0;
    for (PawnType colour : kPlayOrder) AppController::clearedFlag(colour) = false;
    GameManagerStartGame();
}

platform::Routine GameManager::ResumeAfterFirstFrame() {
    co_await platform::nextFrame();
    saved_match::resumeNow(*this);
}

void GameManager::GameManagerStartGame() {
    // Cleared before TurnInitialise, because an empty Red seat leads to TurnUpdate, which returns
    // at once while the game is over.
    AppController::IsGameOver = false;
    TurnInitialise();
    AppController::isDiceReadyToRoll = true;
}

void GameManager::TurnInitialise() {
    for (PawnType colour : {PawnType::Red, PawnType::Green, PawnType::Yellow, PawnType::Blue}) {
        // Only a person's die keeps its tap target; the loop switches it off for computer and
        // empty seats.
        if (AppController::seatOf(colour) == PlayerState::User) continue;
        if (auto* target = DiceOf(colour)->get<platform::TapTarget>()) target->setEnabled(false);
    }
    Coin::CurrentTurn = PawnType::Red;
    const PlayerState red = AppController::seatOf(PawnType::Red);
    if (red == PlayerState::None) {
        AppController::isDiceReadyToRoll = false;
        TurnUpdate();
        return;
    }
    MatchEvents::emit("turn", [] { return MatchEvent{{"colour", colourName(Coin::CurrentTurn)}}; });
    platform::SceneObject* dice = &core::requireObject(names::diceOf(PawnType::Red));
    if (red == PlayerState::Cpu) dice->get<platform::Animator>()->SetTrigger("new");
    else dice->get<DiceAnimController>()->DiceInputClickEvent();
    saved_match::save(saved_match::Rest::Roll);
}

void GameManager::TurnUpdate() {
    if (AppController::IsGameOver) return;
    // One round of the four seats at most: a colour that can play is found within it, or none is left.
    for (std::size_t pass = 0; pass < kPlayOrder.size(); ++pass) {
        AppController::sameDiceNumbers = false;
        AppController::isDiceReadyToRoll = true;
        for (PawnType colour : {PawnType::Green, PawnType::Blue, PawnType::Red, PawnType::Yellow})
            DiceOf(colour)->SetActive(false);
        // Stepping first means the colour that just played is tried last: after Red come Blue,
        // Yellow, Green and then Red again, so a colour left alone keeps getting the turn.
        Coin::CurrentTurn = nextInPlayOrder(Coin::CurrentTurn);
        const PawnType turn = Coin::CurrentTurn;
        const PlayerState seat = AppController::seatOf(turn);
        if (seat == PlayerState::None || !hasPawnsOut(turn)) continue;
        // Sent only after CurrentTurn has changed, since the event reads the colour from it.
        MatchEvents::emit("turn", [] { return MatchEvent{{"colour", colourName(Coin::CurrentTurn)}}; });

        for (PawnType colour : kPlayOrder) GlowOf(colour)->SetActive(colour == turn);
        DiceOf(turn)->SetActive(true);
        platform::SceneObject* dice = &core::requireObject(names::diceOf(turn));
        if (seat != PlayerState::User) {
            platform::engine().SendMessage(*dice, "HandleChilds");
            dice->get<platform::Animator>()->SetTrigger("new");
            saved_match::save(saved_match::Rest::Roll);
            return;
        }
        dice->get<DiceAnimController>()->DiceInputClickEvent();
        int& turns = humanTurnsOf(*this, turn);
        // Counted per colour: the tenth turn started here shows the ad and the count begins again
        // from 0.
        if (++turns == 10) {
            turns = 0;
            Utility::ShowAds();
        }
        saved_match::save(saved_match::Rest::Roll);
        return;
    }
    // Every seat is empty or finished while the match still runs: end it as a finished match ends.
    platform::logDebug("TurnUpdate: no colour can take the turn, the match is over");
    AppController::IsGameOver = true;
    saved_match::forget();
    if (GameOverDialogue) GameOverDialogue->SetActive(true);
}
