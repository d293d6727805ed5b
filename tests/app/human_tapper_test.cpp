#include "app/human_tapper.hpp"
#include "core/app_controller.hpp"
#include "support/board_fixture.hpp"

namespace {

class Tapper : public BoardTest {
protected:
    /// Steps frames with the tapper acting before each, until `kind` happens.
    void playUntil(HumanTapper& tapper, std::string_view kind, double seconds = 30) {
        const int target = eventCount(kind) + 1;
        ASSERT_TRUE(h.runUntil(
            [&] {
                tapper.Update();
                return eventCount(kind) >= target;
            },
            seconds))
            << "no \"" << kind << "\" came";
    }
};

TEST_F(Tapper, PlaysAHumansTurnThroughTheDicePawnsAndChooser) {
    start({U, N, N, C});
    place(R, 0, 10);
    h.forceDice(5, 3);
    HumanTapper tapper(7);
    playUntil(tapper, "enter");
    EXPECT_EQ(tapper.taps(), 2) << "the dice, then a yard pawn";
    playUntil(tapper, "choose");
    EXPECT_EQ(last("choose")["value"], 3);
    EXPECT_EQ(tapper.taps(), 4) << "a blinking pawn, then its chooser's control";
    playUntil(tapper, "turn");
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Green);
}

TEST_F(Tapper, WaitsBeforeEachTapAsAPersonWould) {
    start({U, N, N, C});
    HumanTapper tapper(7);
    const double shown = h.engine().clock().time;
    h.forceDice(2, 4);
    playUntil(tapper, "roll");
    EXPECT_GE(h.engine().clock().time - shown, HumanTapper::kMinPause);
}

TEST_F(Tapper, ClosesTheRatingPromptThatAHomecomingOpens) {
    start({U, N, N, C});
    place(R, 0, 74);
    h.forceDice(2, 6);
    HumanTapper tapper(7);
    playUntil(tapper, "stop");
    ASSERT_TRUE(AppController::_isDialogue) << "the prompt of a fresh install blocks the board";
    ASSERT_TRUE(h.runUntil(
        [&] {
            tapper.Update();
            return !AppController::_isDialogue;
        },
        5));
    EXPECT_FALSE(h.shown("RateUsGamePlay"));
}

TEST_F(Tapper, LeavesTheComputersTurnsAlone) {
    start({C, U, N, N});
    HumanTapper tapper(7);
    h.forceDice(2, 4);
    playUntil(tapper, "turn"); // Red passes: nothing to move
    EXPECT_EQ(tapper.taps(), 0);
}

} // namespace
