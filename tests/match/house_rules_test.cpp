/*
 * Changes one house rule per test and plays short forced turns to see what becomes different. The
 * switches are statics in AppController and are set before start(); the test then places pawns,
 * rolls, chooses a pawn with a die, and waits for the event that shows how far the move has got.
 * Pawn positions, the die fields and the event counts then tell whether the rule held.
 */
#include "core/app_controller.hpp"
#include "support/board_fixture.hpp"

namespace {

class HouseRules : public BoardTest {};

TEST_F(HouseRules, WithoutTheCaptureBonusACaptureStandsAndEarnsNoMove) {
    AppController::TurnOnKilling = false;
    start({U, C, N, N});
    place(R, 0, 10);
    place(B, 0, 14);
    roll(4, 2);
    choose(R, 0, 1);
    waitFor("dispatch");
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1) << "the capture itself stands";
    EXPECT_TRUE(h.logged("HasKilledCoin"));
    // With the bonus on, the slot of the die that captured would now hold 20. A 0 means the die is
    // spent and earned nothing.
    EXPECT_EQ(AppController::DiceRandomNumber, 0);
    EXPECT_EQ(eventCount("bonus"), 0);
    EXPECT_TRUE(pawn(R, 0).TakeInput2) << "the other die is played next";
}

TEST_F(HouseRules, WithoutTheHomeBonusReachingTheGoalEarnsNoMove) {
    AppController::TurnOnReachingHome = false;
    start({U, C, N, N});
    place(R, 0, 70);
    place(R, 1, 10);
    roll(4, 6);
    // 70 + 6 = 76 reaches the goal exactly.
    choose(R, 0, 2);
    waitFor("stop");
    EXPECT_TRUE(h.logged("Reached Home"));
    waitFor("dispatch");
    EXPECT_EQ(AppController::DiceRandomNUmber2, 0);
    EXPECT_EQ(AppController::DiceRandomNumber, 4) << "only the other die is left";
    EXPECT_FALSE(AppController::isReachedHome);
    EXPECT_EQ(eventCount("bonus"), 0);
}

TEST_F(HouseRules, WithoutDoublesAgainDoublesStillBreakABlockadeButGiveNoRoll) {
    AppController::SixGivesAnotherTurn = false;
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    roll(3, 3);
    EXPECT_TRUE(pawn(R, 0).TakeInput2) << "the blockade pawns are the ones offered";
    EXPECT_TRUE(pawn(R, 1).TakeInput2);
    choose(R, 0, 2);
    waitFor("dispatch");
    choose(R, 1, 1);
    // With the rule on, "again" would come here instead and Red would keep the turn.
    waitFor("turn");
    EXPECT_EQ(Coin::CurrentTurn, B);
    EXPECT_EQ(eventCount("again"), 0);
}

TEST_F(HouseRules, CaptureBeforeGoingHomeSendsAPawnRoundUntilItsColourHasCaptured) {
    AppController::MustKillAnOpponent = true;
    start({U, C, N, N});
    place(R, 0, 60);
    place(B, 0, 62);
    place(R, 1, 66);
    roll(2, 4);
    choose(R, 0, 1); // captures on 62
    waitFor("dispatch");
    ASSERT_EQ(pawn(B, 0).CurrentTilePosition, -1);
    // Pawn 0 made the capture, yet pawn 1 may turn in as well: the rule looks at the colour, not
    // at the single pawn.
    choose(R, 1, 2); // from 66 the 4 now turns in
    waitFor("stop");
    EXPECT_EQ(pawn(R, 1).CurrentTilePosition, 70);
    EXPECT_TRUE(pawn(R, 1).isOnFinalPath);
}

TEST_F(HouseRules, CaptureBeforeGoingHomeStaysOnAndEachMatchCountsItsOwnCaptures) {
    AppController::MustKillAnOpponent = true;
    start({U, C, N, N});
    place(R, 0, 66);
    place(R, 1, 60);
    place(B, 0, 62);
    roll(2, 4);
    choose(R, 1, 1); // captures on 62
    waitFor("dispatch");
    choose(R, 0, 2);
    waitFor("stop");
    ASSERT_EQ(pawn(R, 0).CurrentTilePosition, 70);

    start({U, C, N, N}); // the next match
    EXPECT_TRUE(AppController::MustKillAnOpponent) << "a match start leaves the switch alone";
    place(R, 0, 66);
    roll(4, 3);
    // 66 + 4 = 70 runs past the 68 cells of the track, so the pawn comes round to 70 - 68 = 2.
    choose(R, 0, 1);
    waitFor("stop");
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 2) << "no capture yet in this match: round again";
}

} // namespace
