/*
 * Picks and plays one marked move for the computer's colour on turn. CreateAi hands the Easy and
 * Hard levels to playLevel, which lists the offered moves and lets the ai functions choose; the
 * Normal level looks for a capture, then for an arrival at the goal, then draws at random. It
 * relies on the marks TakeInput and TakeInput2 and on at least one pawn being marked, which
 * PlayMarkedMoves checks before the call. Walks go through playDie, while pawns in the yard come
 * out through NewPawnSpawned.
 */
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/computer_levels.hpp"
#include "match/game_manager.hpp"
#include "match/position.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/log.hpp"
#include "platform/services/random.hpp"

namespace {

// Returns a reference, so that playDie can clear the shared die through it.
int& dieValue(int die) { return die == 1 ? AppController::DiceRandomNumber : AppController::DiceRandomNUmber2; }

/// Whether the pawn's move by `die` lands on a cell for which `test` holds.
template <class Test> bool landsWhere(const Coin& pawn, int die, Test test) {
    // No landing cell for this die means a plain no; the test is not run on a missing cell.
    const std::optional<int> cell = pawn.LandingCell(dieValue(die));
    return cell && test(*cell);
}

bool opponentOn(ViewController& registry, PawnType own, int cell) {
    for (PawnType colour : kPlayOrder)
        if (colour != own && registry.OccupiedAi(colour, cell)) return true;
    return false;
}

/// Dissolves the pawn's blockade, uses up the die and starts the walk. `lineBeforeWalk`, when given, is
/// logged between taking the die's value and the walk.
void playDie(Coin& pawn, int die, std::string_view lineBeforeWalk = {}) {
    platform::engine().SendMessage(pawn.gameObject(), "RemoveBlocker");
    int& slot = dieValue(die);
    // The value is read before the die is cleared, and the die is cleared before the walk, because
    // AfterMovementTurnCheck takes a zero die as used. Playing the second of 5 and 3 leaves 5 and
    // 0, with the 5 still to play.
    const int value = slot;
    if (!lineBeforeWalk.empty()) platform::logDebug(lineBeforeWalk);
    slot = 0;
    MatchEvents::emit("choose", [&] {
        return MatchEvent{
            {"colour", colourName(pawn.PawnColor)}, {"pawn", pawn.PawnIndex()}, {"die", die}, {"value", value}};
    });
    pawn.Movement(value);
}

/// The Easy or Hard player's turn: its choice among the offered moves, made on a copy of the position.
void playLevel(GameManager::Pawns& pawns, CpuLevel level) {
    // Room for four pawns with two dice each. A pawn in slot 2 with both marks adds {2, 1} and {2,
    // 2}.
    std::array<ai::Move, 8> offered{};
    std::size_t count = 0;
    for (std::size_t slot = 0; slot < pawns.size(); ++slot) {
        const Coin& pawn = *pawns[slot]->get<Coin>();
        if (pawn.TakeInput) offered[count++] = {static_cast<int>(slot), 1};
        if (pawn.TakeInput2) offered[count++] = {static_cast<int>(slot), 2};
    }
    const ai::Position position = ai::snapshot();
    const ai::Dice dice{AppController::DiceRandomNumber, AppController::DiceRandomNUmber2};
    const std::span<const ai::Move> moves(offered.data(), count);
    const PawnType turn = Coin::CurrentTurn;
    const ai::Move move = level == CpuLevel::Easy ? ai::chooseEasy(position, turn, dice, moves)
                                                  : ai::chooseHard(position, turn, dice, moves, ai::hardWeights());
    Coin& pawn = *pawns[static_cast<std::size_t>(move.slot)]->get<Coin>();
    ViewController::Find().AnimationAndInputOff();
    // A pawn below cell 1 comes out instead of walking, so the chosen die is neither cleared nor
    // announced here.
    if (pawn.CurrentTilePosition < 1) {
        platform::engine().SendMessage(pawn.gameObject(), "RemoveBlocker");
        pawn.NewPawnSpawned();
        return;
    }
    playDie(pawn, move.die);
}

} // namespace

void GameManager::CreateAi(Pawns& pawns) {
    const CpuLevel level = AppController::LevelOf(Coin::CurrentTurn);
    if (level != CpuLevel::Normal) {
        playLevel(pawns, level);
        return;
    }
    ViewController& registry = ViewController::Find();
    std::array<Coin*, 4> candidates{};
    std::size_t count = 0;
    for (platform::SceneObject* object : pawns) {
        Coin* pawn = object->get<Coin>();
        if (pawn->TakeInput || pawn->TakeInput2) candidates[count++] = pawn;
    }

    // First choice: a capture, by the first candidate that has one, die 1 before die 2.
    for (std::size_t i = 0; i < count; ++i) {
        Coin& pawn = *candidates[i];
        // Yard pawns and pawns already on their goal have no walk that could capture.
        if (pawn.CurrentTilePosition < 1 || pawn.CurrentTilePosition >= pawn.FinalPosition) continue;
        const PawnType own = Coin::CurrentTurn;
        auto capturesOn = [&](int cell) { return opponentOn(registry, own, cell); };
        // The mark is tested first, so a die that was not offered is ignored even if it would hit.
        const bool hit1 = pawn.TakeInput && landsWhere(pawn, 1, capturesOn);
        const bool hit2 = pawn.TakeInput2 && landsWhere(pawn, 2, capturesOn);
        if (!hit1 && !hit2) continue;
        playDie(pawn, hit1 ? 1 : 2);
        platform::logDebug("break Killed PLayer" + std::to_string(i));
        registry.AnimationAndInputOff();
        return;
    }

    // Second choice: an offered move that ends on the goal.
    for (std::size_t i = 0; i < count; ++i) {
        Coin& pawn = *candidates[i];
        auto isGoal = [&](int cell) { return cell == pawn.FinalPosition; };
        if (pawn.TakeInput && landsWhere(pawn, 1, isGoal)) {
            playDie(pawn, 1);
            platform::logDebug("Coming Home");
            registry.AnimationAndInputOff();
            return;
        }
        if (pawn.TakeInput2 && landsWhere(pawn, 2, isGoal)) {
            playDie(pawn, 2, "Coming Home2");
            registry.AnimationAndInputOff();
            return;
        }
    }

    // Otherwise a random candidate, with a random die when it may use either.
    Coin& pawn = *candidates[static_cast<std::size_t>(platform::random().range(0, static_cast<int>(count), "cpu"))];
    // Both marks are copied before input is switched off, so the choice of die below rests on what
    // was offered.
    const bool mark1 = pawn.TakeInput;
    const bool mark2 = pawn.TakeInput2;
    registry.AnimationAndInputOff();
    if (pawn.CurrentTilePosition < 1) {
        platform::engine().SendMessage(pawn.gameObject(), "RemoveBlocker");
        pawn.NewPawnSpawned();
        return;
    }
    // The upper bound of the range is left out, so two marks give 1 + 0 or 1 + 1; with one mark
    // that die is taken and no random number is drawn.
    const int die = mark1 && mark2 ? 1 + platform::random().range(0, 2, "cpu") : (mark1 ? 1 : 2);
    playDie(pawn, die);
}
