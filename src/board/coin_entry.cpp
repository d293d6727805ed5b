#include "board/coin.hpp"

#include "board/chooser_place.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/messages.hpp"
#include "platform/engine/tap_target.hpp"

namespace {

/// The pawn a press in this frame goes to among pawns that overlap: the pawn on top when it is marked,
/// else the first marked pawn of the colour on turn under the press. None when the press is on
/// something other than a pawn.
const Coin* pawnTakingPress(ViewController& registry) {
    const Coin* top = nullptr;
    for (PawnType colour : kPlayOrder)
        for (platform::SceneObject* pawn : registry.CoinsOf(colour))
            if (Utility::isClicked_2D(pawn->get<platform::TapTarget>())) top = pawn->get<Coin>();
    if (!top) return nullptr;
    if (top->TakeInput || top->TakeInput2) return top;
    for (platform::SceneObject* pawn : registry.CoinsOf(Coin::CurrentTurn)) {
        const Coin& coin = *pawn->get<Coin>();
        if ((coin.TakeInput || coin.TakeInput2) && Utility::isClicked_2D(pawn->get<platform::TapTarget>(), true))
            return &coin;
    }
    return nullptr;
}

} // namespace

bool Coin::answer(std::string_view name) {
    static constexpr platform::Message<Coin> table[] = {
        {"CoinClick", &Coin::CoinClick},
        {"ResetFireWork", &Coin::ResetFireWork},
        {"RemoveBlocker", &Coin::RemoveBlocker},
    };
    return platform::answerFrom(*this, table, name);
}

void Coin::Update() {
    // Taps first, so a pawn moved by a tap takes its first walking frame in the same frame.
    HandleTap();
    WalkStep();
    MarksChanged();
}

void Coin::MarksChanged() { setUpdating(TakeInput || TakeInput2 || CanMove); }

void Coin::HandleTap() {
    // A tap does something only on a marked pawn, so the others need not test theirs.
    if (!TakeInput && !TakeInput2) return;
    if (!tapTarget_) tapTarget_ = gameObject().get<platform::TapTarget>();
    // The press may lie on this pawn under another one: a marked pawn is reached before any other.
    if (!Utility::isClicked_2D(tapTarget_, true) || AppController::_isDialogue) return;
    ViewController& registry = ViewController::Find();
    if (pawnTakingPress(registry) != this) return;
    if (CurrentTilePosition >= 1) {
        // The marks stay, so another marked pawn can still be chosen instead.
        registry.AnimationStoper();
        ShowChooser(true);
        saved_match::save(saved_match::Rest::Choose, PawnIndex());
        return;
    }
    const bool canEnter =
        (TakeInput && AppController::DiceRandomNumber >= 1) || (TakeInput2 && AppController::DiceRandomNUmber2 >= 1);
    if (!canEnter) return;
    registry.AnimationAndInputOff();
    RemoveBlocker();
    NewPawnSpawned();
}

void Coin::CoinClick() { SelfBlink(); }

void Coin::SelfBlink() { SetHighlight(true); }

void Coin::SetHighlight(bool on) { gameObject().get<platform::Animator>()->setEnabled(on); }

void Coin::ShowChooser(bool shown) {
    platform::SceneObject& chooser = gameObject().child(0);
    if (shown) board::PlaceChooser(chooser, gameObject().position());
    chooser.SetActive(shown);
}

int Coin::PawnIndex() const {
    const auto& pawns = ViewController::Find().CoinsOf(PawnColor);
    for (int i = 0; i < static_cast<int>(pawns.size()); ++i)
        if (pawns[static_cast<std::size_t>(i)] == &gameObject()) return i;
    return -1;
}

void Coin::DiceInput1() { DiceInput(1); }
void Coin::DiceInput2() { DiceInput(2); }

void Coin::DiceInput(int die) {
    const bool marked = die == 1 ? TakeInput : TakeInput2;
    int& value = die == 1 ? AppController::DiceRandomNumber : AppController::DiceRandomNUmber2;
    if (marked && value >= 1) {
        ViewController::Find().AnimationAndInputOff();
        RemoveBlocker();
        if (CurrentTilePosition <= 0) {
            NewPawnSpawned();
        } else {
            MatchEvents::emit("choose", [&] {
                return MatchEvent{
                    {"colour", colourName(PawnColor)}, {"pawn", PawnIndex()}, {"die", die}, {"value", value}};
            });
            Movement(value);
            value = 0; // used up even when the move was refused
        }
    }
    ShowChooser(false);
}

void Coin::NewPawnSpawned() {
    int& die1 = AppController::DiceRandomNumber;
    int& die2 = AppController::DiceRandomNUmber2;
    ViewController& registry = ViewController::Find();
    if (die1 == 5) {
        PlaceOnStartCell();
        registry.CheckPawnsAtSamePos(gameObject());
        die1 = 0;
    } else if (die2 == 5) {
        PlaceOnStartCell();
        die2 = 0;
        registry.CheckPawnsAtSamePos(gameObject());
    } else if (die1 + die2 == 5) {
        die1 = die2 = 0;
        PlaceOnStartCell();
        registry.CheckPawnsAtSamePos(gameObject());
    } else {
        return;
    }
    MatchEvents::emit("enter", [&] { return MatchEvent{{"colour", colourName(PawnColor)}, {"pawn", PawnIndex()}}; });
    EmitStop();
    GameManager::Find().AfterMovementTurnCheck(gameObject());
}
