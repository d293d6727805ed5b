/*
 * Plays single moves on the board and checks what follows: bonuses for captures and for reaching
 * the goal, the extra roll after doubles, and the handing over of the turn. Each test places
 * pawns, fixes the dice, and chooses a pawn with die 1 or 2. It waits for the "dispatch" or "stop"
 * event before reading the dice, since they are settled only after the move has played out.
 */
#include "core/app_controller.hpp"
#include "platform/engine/engine.hpp"
#include "support/board_fixture.hpp"

namespace {

class AfterMove : public BoardTest {};

TEST_F(AfterMove, ACaptureWithDie1TurnsItIntoTwentyAndBothAreOfferedApart) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(B, 0, 14);
    roll(4, 2);
    // Die 1 takes the pawn from 10 to 14, onto the other pawn. The spent 4 is replaced by the
    // bonus 20, while the 2 stays unused.
    choose(R, 0, 1);
    waitFor("dispatch");
    EXPECT_TRUE(h.logged("HasKilledCoin"));
    EXPECT_TRUE(h.logged("Dice RandOm Number 1 Check"));
    EXPECT_EQ(AppController::DiceRandomNumber, 20);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 2);
    EXPECT_FALSE(AppController::isCoinKilled);
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1);
    EXPECT_TRUE(pawn(R, 0).TakeInput);
    EXPECT_TRUE(pawn(R, 0).TakeInput2);
    EXPECT_EQ(last("bonus")["value"], 20);
}

TEST_F(AfterMove, ACaptureWithTheBonusEarnsANewBonus) {
    start({U, C, N, N});
    place(R, 0, 11);
    place(B, 0, 15);
    place(B, 1, 35);
    roll(4, 2);
    choose(R, 0, 1);
    waitFor("dispatch");
    choose(R, 0, 1); // the 20, from 15 onto Blue's second pawn on 35
    waitFor("dispatch");
    EXPECT_EQ(pawn(B, 1).CurrentTilePosition, -1);
    // The first 20 was spent on the move from 15 to 35, so this is a second one. Die 2 has waited
    // through both moves.
    EXPECT_EQ(AppController::DiceRandomNumber, 20);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 2);
    EXPECT_EQ(eventCount("bonus"), 2);
}

TEST_F(AfterMove, ReachingTheGoalWithDie2PutsTenIntoTheUsedDie1) {
    start({U, C, N, N});
    place(R, 0, 70);
    place(R, 1, 10);
    roll(4, 6);
    // Spending die 1 first frees its place for the bonus. Die 2 then takes the other pawn from 70
    // to 76, and the 10 goes where the 4 was.
    choose(R, 1, 1);
    waitFor("dispatch");
    choose(R, 0, 2);
    waitFor("dispatch");
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 76);
    EXPECT_EQ(AppController::DiceRandomNumber, 10);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 0);
    EXPECT_FALSE(AppController::isReachedHome);
    EXPECT_FALSE(h.logged("Dice RandOm Number 2 Check")) << "the die lines belong to the capture bonus";
}

TEST_F(AfterMove, DoublesUsedUpGiveAComputerAnotherRollAtOnce) {
    start({C, U, N, N});
    place(R, 0, 10);
    place(R, 1, 20);
    h.forceDice(3, 3);
    // Queued for the extra roll, so a "roll" event with d1 of 1 proves that the second pair was
    // taken.
    h.forceDice(1, 2);
    waitFor("again", 1, 10);
    const double again = h.engine().clock().time;
    waitFor("roll");
    EXPECT_EQ(last("roll")["colour"], "Red");
    EXPECT_EQ(last("roll")["d1"], 1);
    EXPECT_LT(h.engine().clock().time - again, 0.7) << "the roll animation alone";
    // The extra roll belongs to the same turn, so no second "turn" event appears.
    EXPECT_EQ(eventCount("turn"), 1);
}

TEST_F(AfterMove, DoublesThenACaptureWithTheSecondDiePlayTheBonusBeforeTheExtraRoll) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 20);
    place(B, 0, 23);
    roll(3, 3);
    choose(R, 0, 1);
    waitFor("dispatch");
    // The second 3 moves this pawn from 20 to 23 and captures there. The extra roll is then held
    // back until the 20 has been played.
    choose(R, 1, 2);
    waitFor("dispatch");
    EXPECT_EQ(AppController::DiceRandomNumber, 20) << "the bonus goes into the first used die";
    EXPECT_FALSE(AppController::isDiceReadyToRoll) << "no roll while the bonus waits";
    choose(R, 1, 1);
    waitFor("stop");
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
    EXPECT_EQ(eventCount("again"), 1);
}

TEST_F(AfterMove, DoublesThenABonusNobodyCanUseLoseTheExtraRoll) {
    start({U, C, N, N});
    place(R, 0, 73);
    roll(3, 3);
    // 73 + 3 reaches the goal at 76, which earns the 10.
    choose(R, 0, 1);
    waitFor("dispatch"); // the 10 and the 3: no pawn on its way, none can enter
    EXPECT_EQ(AppController::DiceRandomNumber, 10);
    EXPECT_FALSE(anyMarked());
    h.runFor(1.05);
    EXPECT_EQ(Coin::CurrentTurn, B);
    EXPECT_EQ(eventCount("again"), 0);
}

TEST_F(AfterMove, BothDiceUsedWithoutDoublesPassTheTurnAfterPointThreeSeconds) {
    start({U, C, N, N});
    place(R, 0, 10);
    roll(4, 2);
    choose(R, 0, 1);
    waitFor("dispatch");
    choose(R, 0, 2);
    waitFor("stop");
    // At 0.25 seconds the turn has not moved yet, and at 0.35 it has, which brackets the delay of
    // 0.3.
    h.runFor(0.25);
    EXPECT_EQ(Coin::CurrentTurn, R);
    h.runFor(0.1);
    EXPECT_EQ(Coin::CurrentTurn, B);
}

} // namespace
