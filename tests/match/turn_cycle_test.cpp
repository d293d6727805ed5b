/*
 * Plays matches on the test harness with forced dice and checks which colour gets the turn, what
 * the board shows for it and which turns are counted. Most tests queue rolls that move nothing
 * before the match starts, so that each roll leads straight to a turn change. A shared loop then
 * taps the human dice, steps the engine and records each change of the current colour. Seats, turn
 * and dice state are read from static members of the game's own classes, so a test observes the
 * match without a handle to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_layout.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "setup/user_selection.hpp"
#include "shell/ads/ads_controller.hpp"
#include "support/board_fixture.hpp"
#include "support/counting_ads_sdk.hpp"

namespace {

// The colour comes last in a dice name and first in a glow name: Red has "DiceRed" and "RedGlow".
std::string diceName(PawnType colour) { return "Dice" + std::string(colourName(colour)); }
std::string glowName(PawnType colour) { return std::string(colourName(colour)) + "Glow"; }

class TurnCycle : public BoardTest {
protected:
    /// Every roll from here on shows 1 and 2: no pawn can enter or move, so every roll passes the turn.
    void rollNothingButOneAndTwo() {
        // One pair is used up per roll, so the supply must outlast the longest run below, which is
        // 42 turns.
        for (int i = 0; i < 500; ++i) h.forceDice(1, 2);
    }

    /// Plays on, tapping a human's dice whenever they are ready, until `turns` more turns have been
    /// handed out; `onTurn` sees each new turn. Returns the colours on turn, the current one first.
    std::vector<PawnType> playTurns(
        std::size_t turns, const std::function<void()>& onTurn = [] {}) {
        std::vector<PawnType> order{Coin::CurrentTurn};
        // Allows five seconds of engine time per turn and one turn to spare, 215 seconds for 42
        // turns, so a stalled cycle ends the loop instead of hanging the test.
        const double end = h.engine().clock().time + 5.0 * static_cast<double>(turns + 1);
        while (order.size() <= turns && h.engine().clock().time < end) {
            const PawnType turn = Coin::CurrentTurn;
            // All three conditions must hold before a tap; otherwise the engine advances a step,
            // which is also how a computer's turn gets played.
            if (UserSelection::seatOf(turn) == PlayerState::User && AppController::isDiceReadyToRoll &&
                h.shown(diceName(turn)))
                h.tap(diceName(turn));
            else h.step();
            // Only a change of colour counts as a turn, so an extra roll by the same colour adds
            // no entry and does not call onTurn.
            if (Coin::CurrentTurn != order.back()) {
                order.push_back(Coin::CurrentTurn);
                onTurn();
            }
        }
        // The starting colour is in the list too, hence one more entry than turns. This check does
        // not stop the test, and the caller gets the shorter list.
        EXPECT_EQ(order.size(), turns + 1) << "the turns stopped coming";
        return order;
    }

    void expectOnlyTheTurnsDiceAndGlowShown() {
        for (PawnType colour : kPlayOrder) {
            // Comparing for equality checks both directions: the current colour's glow must be
            // visible and the other three hidden.
            EXPECT_EQ(h.shown(glowName(colour)), colour == Coin::CurrentTurn) << glowName(colour);
            EXPECT_EQ(h.shown(diceName(colour)), colour == Coin::CurrentTurn) << diceName(colour);
        }
    }
};

// Seats are listed as Red, Blue, Yellow, Green. The order starts with the colour that opens the
// match and runs on past the wrap to the first seat.
struct OrderCase {
    Seats seats;
    std::vector<PawnType> order;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter in its
// output.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.order.size() << " turns"; }

class TurnOrder : public TurnCycle, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TurnOrder, GoesRedBlueYellowGreenPastEmptySeats) {
    rollNothingButOneAndTwo();
    start(GetParam().seats);
    const std::vector<PawnType>& expected = GetParam().order;
    // The expected list includes the opening colour, so nine entries need eight turn changes.
    EXPECT_EQ(playTurns(expected.size() - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(Seats, TurnOrder,
                         ::testing::Values(OrderCase{{U, U, U, U}, {R, B, Y, G, R, B, Y, G, R}},
                                           OrderCase{{U, N, C, N}, {R, Y, R, Y, R}},
                                           OrderCase{{C, N, N, U}, {R, G, R, G, R}},
                                           OrderCase{{N, C, N, U}, {B, G, B, G, B}},
                                           OrderCase{{N, N, U, C}, {Y, G, Y, G, Y}}));

TEST_F(TurnCycle, AColourWithAllItsPawnsHomeIsSkippedLikeAnEmptySeat) {
    rollNothingButOneAndTwo();
    start({U, C, U, C});
    for (int i = 0; i < 4; ++i) place(PawnType::Blue, i, pawn(PawnType::Blue, i).FinalPosition);
    // Three of Yellow's pawns home and one still in its yard: Yellow plays on.
    for (int i = 0; i < 3; ++i) place(PawnType::Yellow, i, pawn(PawnType::Yellow, i).FinalPosition);
    // Blue is missing from both rounds, while Yellow keeps its place because one pawn is still to
    // come home.
    EXPECT_EQ(playTurns(6), (std::vector<PawnType>{R, Y, G, R, Y, G, R}));
}

TEST_F(TurnCycle, WithRedAndYellowSeatedExactlyTheGlowOfTheColourOnTurnIsShown) {
    rollNothingButOneAndTwo();
    start({U, N, U, N});
    // The callback runs only on a change of turn, so the opening turn needs a check of its own.
    expectOnlyTheTurnsDiceAndGlowShown();
    playTurns(6, [&] { expectOnlyTheTurnsDiceAndGlowShown(); });
}

TEST_F(TurnCycle, AnEmptyRedSeatHandsTheFirstTurnOnAndItCountsForAdverts) {
    rollNothingButOneAndTwo();
    start({N, N, U, C});
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Yellow);
    // Yellow's first turn is handed on from Red's empty seat, so it is counted, unlike an opening
    // turn that Red plays itself.
    EXPECT_EQ(GameManager::Find().yellowHumanTurns, 1);
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
    expectOnlyTheTurnsDiceAndGlowShown();
}

TEST_F(TurnCycle, EveryTenthHumanTurnOfAColourAsksForAnInterstitial) {
    CountingAdsSdk ads;
    h.engine().CreateObject("AdsController").addComponent<AdsController>();
    h.runFor(AdsController::minInterstitialInterval + 1); // past the advert rate limit
    rollNothingButOneAndTwo();
    start({U, N, C, N});
    ASSERT_EQ(ads.counts().interstitialShows, 0);

    // Red's first turn comes from the match start and is not counted; the next ones come from the turn cycle.
    int redTurnsHandedOn = 0;
    // With two seats the turns alternate from Yellow, so 42 changes give Red 21.
    playTurns(42, [&] {
        const GameManager& manager = GameManager::Find();
        EXPECT_EQ(manager.yellowHumanTurns, 0) << "a computer's turns never count";
        if (Coin::CurrentTurn != PawnType::Red) return;
        ++redTurnsHandedOn;
        // The counter returns to zero on each tenth turn, when the interstitial is asked for:
        // after 21 turns it stands at 1 with two shows.
        EXPECT_EQ(manager.redHumanTurns, redTurnsHandedOn % 10) << "turn " << redTurnsHandedOn;
        EXPECT_EQ(ads.counts().interstitialShows, redTurnsHandedOn / 10) << "turn " << redTurnsHandedOn;
    });
    EXPECT_EQ(redTurnsHandedOn, 21);
    EXPECT_EQ(ads.counts().interstitialShows, 2);
}

TEST_F(TurnCycle, DoublesUsedUpGiveAHumanTheDiceAgainAtOnceAndCountAsOneTurn) {
    start({U, U, N, N});
    // Red's opening turn is not counted: one round of rolls that move nothing hands Red a counted turn.
    h.forceDice(1, 2);
    h.forceDice(1, 2);
    playTurns(2);
    const GameManager& manager = GameManager::Find();
    ASSERT_EQ(Coin::CurrentTurn, R);
    ASSERT_EQ(manager.redHumanTurns, 1);

    place(R, 0, 10);
    place(R, 1, 20);
    roll(3, 3);
    // The last argument picks the die, not its value: pawn 0 takes the first 3 and pawn 1 the
    // second. The wait in between is for the remaining die to be offered.
    choose(R, 0, 1);
    waitFor("dispatch");
    choose(R, 1, 2);
    waitFor("stop");
    EXPECT_TRUE(AppController::isDiceReadyToRoll) << "in the frame the walk ends";
    EXPECT_FALSE(AppController::sameDiceNumbers);
    EXPECT_EQ(last("again")["colour"], "Red");
    // Leaves time for a delayed turn change to show itself before the turn is checked again.
    h.runFor(2);
    ASSERT_EQ(Coin::CurrentTurn, R) << "no turn change";
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
    EXPECT_EQ(manager.redHumanTurns, 1) << "the extra roll is the same turn";

    // An ordinary roll, played out with both dice, ends the turn that the doubles had extended.
    roll(1, 2);
    choose(R, 0, 1);
    waitFor("dispatch");
    choose(R, 0, 2);
    waitFor("turn");
    EXPECT_EQ(Coin::CurrentTurn, B);
    EXPECT_EQ(manager.redHumanTurns, 1);
    // Blue's first counted turn was in the opening round, and this is its second.
    EXPECT_EQ(manager.blueHumanTurns, 2);

    h.forceDice(1, 2);
    playTurns(1);
    EXPECT_EQ(Coin::CurrentTurn, R);
    EXPECT_EQ(manager.redHumanTurns, 2) << "the next turn the cycle hands Red counts again";
}

TEST_F(TurnCycle, WhenNoSeatedColourCanPlayTheMatchEndsInsteadOfLoopingForEver) {
    rollNothingButOneAndTwo();
    start({U, U, N, N});
    // Placing the pawns home does not end the match by itself; that happens only when the next
    // turn change looks for a colour that can play.
    for (PawnType colour : {PawnType::Red, PawnType::Blue})
        for (int i = 0; i < 4; ++i) place(colour, i, pawn(colour, i).FinalPosition);
    ASSERT_FALSE(AppController::IsGameOver);

    h.tap("DiceRed");
    ASSERT_TRUE(h.runUntil([] { return AppController::IsGameOver; }, 5));
    EXPECT_TRUE(h.shown("GameOverDialogue"));
    EXPECT_TRUE(h.logged("TurnUpdate: no colour can take the turn, the match is over"));
    for (PawnType colour : kPlayOrder) EXPECT_FALSE(h.shown(diceName(colour)));

    // Once the match is over a further turn change changes nothing.
    const PawnType turn = Coin::CurrentTurn;
    // Calls the turn change by name, as a late call would arrive, and then runs on so that any
    // delayed effect would be seen.
    h.engine().SendMessage(h.object("GameManager"), "TurnUpdate");
    h.runFor(3);
    EXPECT_EQ(Coin::CurrentTurn, turn);
    for (PawnType colour : kPlayOrder) EXPECT_FALSE(h.shown(diceName(colour)));
}

} // namespace
