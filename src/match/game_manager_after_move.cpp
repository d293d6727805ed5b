/*
 * Decides what follows once a pawn has finished moving: a bonus, the other die, another roll or
 * the next colour. AfterMovementTurnCheck first has the ViewController check blockades and
 * captures, then reads the shared flags and dice in AppController, where a die of zero counts as
 * used. grantBonus writes a bonus into a used die, so that TurnFlowDiceRolled can offer it like a
 * rolled number. The next step is scheduled by name with Invoke, except for the repeat roll after
 * doubles, which is set up at once and saved.
 */
#include <array>
#include <string>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/house_rules.hpp"
#include "core/match_events.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "match/computer_speed.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/log.hpp"

namespace {

constexpr double kNextStepDelay = 0.3;

/// The colours whose pawns a move of `mover` can capture, in the order they are checked.
std::array<PawnType, 3> capturedColours(PawnType mover) {
    switch (mover) {
    case PawnType::Red: return {PawnType::Yellow, PawnType::Blue, PawnType::Green};
    case PawnType::Blue: return {PawnType::Red, PawnType::Yellow, PawnType::Green};
    case PawnType::Yellow: return {PawnType::Red, PawnType::Blue, PawnType::Green};
    case PawnType::Green: break;
    }
    return {PawnType::Red, PawnType::Blue, PawnType::Yellow};
}

/// Puts `bonus` into the first used die; the debug lines say which die was checked.
void grantBonus(int bonus, bool logDie) {
    int& die1 = AppController::DiceRandomNumber;
    int& die2 = AppController::DiceRandomNUmber2;
    int* slot = nullptr;
    // Dice 5 and 3 with the 5 played stand at 0 and 3: the bonus takes the first place and the 3
    // stays to be played.
    if (die1 == 0) {
        if (logDie) platform::logDebug("Dice RandOm Number 1 Check");
        slot = &die1;
    } else if (die2 == 0) {
        if (logDie) platform::logDebug("Dice RandOm Number 2 Check");
        slot = &die2;
    }
    // With neither die at zero there is no room for a bonus: nothing is written and no event is
    // sent.
    if (!slot) return;
    *slot = bonus;
    MatchEvents::emit("bonus", [&] { return MatchEvent{{"colour", colourName(Coin::CurrentTurn)}, {"value", bonus}}; });
}

} // namespace

void GameManager::AfterMovementTurnCheck(platform::SceneObject& pawn) {
    const PawnType turn = Coin::CurrentTurn;
    ViewController& registry = ViewController::Find();
    registry.BlockCheck(turn, pawn);
    for (PawnType colour : capturedColours(turn)) registry.CaptureValues(colour, pawn);

    if (AppController::isCoinKilled) {
        platform::logDebug("HasKilledCoin");
        // Cleared as soon as it is read, or the next move would count as a capture too.
        AppController::isCoinKilled = false;
        // Recorded even when the house rules grant no extra move for a capture.
        HasKilled(turn) = true;
        if (AppController::TurnOnKilling) {
            grantBonus(house_rules::kCaptureBonus, true);
            Invoke("TurnFlowDiceRolled", computer_speed::delay(kNextStepDelay));
            return;
        }
    } else if (AppController::isReachedHome) {
        AppController::isReachedHome = false;
        if (AppController::TurnOnReachingHome) {
            grantBonus(house_rules::kHomeBonus, false);
            Invoke("TurnFlowDiceRolled", computer_speed::delay(kNextStepDelay));
            return;
        }
    }
    // No bonus: the other die, another roll after doubles, or the next colour.
    const int die1 = AppController::DiceRandomNumber;
    const int die2 = AppController::DiceRandomNUmber2;
    // After 5 and 3, playing the 5 leaves 0 and 3, so the 3 is offered next; 0 and 0 fall through
    // to the branches below.
    if ((die1 == 0 && die2 >= 1) || (die2 == 0 && die1 >= 1)) {
        Invoke("TurnFlowDiceRolled", computer_speed::delay(kNextStepDelay));
    } else if (!AppController::sameDiceNumbers || !AppController::SixGivesAnotherTurn) {
        Invoke("TurnUpdate", computer_speed::delay(kNextStepDelay));
    } else {
        // Doubles: the same colour rolls again at once.
        AppController::sameDiceNumbers = false;
        MatchEvents::emit("again", [&] { return MatchEvent{{"colour", colourName(turn)}}; });
        if (AppController::seatOf(turn) == PlayerState::Cpu) {
            platform::SceneObject& dice = core::requireObject(names::diceOf(turn));
            platform::engine().SendMessage(dice, "HandleChilds");
            dice.get<platform::Animator>()->SetTrigger("new");
        } else {
            AppController::isDiceReadyToRoll = true;
        }
        saved_match::save(saved_match::Rest::Roll);
    }
}
