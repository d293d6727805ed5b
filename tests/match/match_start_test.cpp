#include "core/app_controller.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"

namespace {

class MatchStart : public BoardTest {
protected:
    /// Red's last pawn comes home with a double 2: the match's doubles are still pending when it ends.
    void redFinishesOnDoubles() {
        for (int i = 1; i < 4; ++i) place(R, i, 76);
        place(R, 0, 74);
        roll(2, 2);
        choose(R, 0, 1);
        waitFor("finish");
        ASSERT_TRUE(AppController::isRedCleared);
        ASSERT_EQ(AppController::playersLeft, 1);
    }

    /// The new match's first roll, no doubles, played out: the turn passes with no extra roll.
    void firstRollPassesTheTurn() {
        ASSERT_EQ(Coin::CurrentTurn, R);
        EXPECT_FALSE(AppController::sameDiceNumbers);
        EXPECT_EQ(AppController::playersLeft, 0);
        for (PawnType colour : kPlayOrder) EXPECT_FALSE(AppController::clearedFlag(colour)) << colourName(colour);
        events.clear();
        place(R, 0, 10);
        roll(4, 2);
        choose(R, 0, 1);
        waitFor("dispatch");
        choose(R, 0, 2);
        waitFor("turn");
        EXPECT_EQ(eventCount("again"), 0);
        EXPECT_NE(Coin::CurrentTurn, R);
    }
};

TEST_F(MatchStart, AgainAfterAMatchThatEndedOnDoublesStartsClean) {
    start({U, C, N, N});
    redFinishesOnDoubles();
    ASSERT_TRUE(AppController::IsGameOver);
    h.runFor(2);
    ASSERT_TRUE(AppController::sameDiceNumbers) << "the ended match left its doubles behind";
    h.tap("BtnRestartGameOver");
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    firstRollPassesTheTurn();
}

TEST_F(MatchStart, RestartFromThePauseDialogForgetsWhoFinishedAndThePendingDoubles) {
    // Red finishes while Blue, a person too, plays on; Blue rolls doubles, then the match restarts.
    start({U, U, C, N});
    redFinishesOnDoubles();
    ASSERT_FALSE(AppController::IsGameOver);
    waitFor("turn");
    ASSERT_EQ(Coin::CurrentTurn, B);
    roll(3, 3);
    ASSERT_TRUE(AppController::sameDiceNumbers);
    h.tap("BtnPause");
    h.tap("BtnRestart");
    h.tap("BtnRestartYes");
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    firstRollPassesTheTurn();
    // Red finishing again is the new match's first finish: Blue plays on.
    roll(2, 4);      // Blue has nothing to move
    waitFor("turn"); // Yellow
    waitFor("turn"); // Red
    redFinishesOnDoubles();
    EXPECT_FALSE(AppController::IsGameOver);
}

} // namespace
