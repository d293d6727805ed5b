#include "core/app_controller.hpp"
#include "platform/services/preferences.hpp"
#include "support/board_fixture.hpp"

namespace {

TEST_F(BoardTest, ComputerSeatsPlayToTheEndOfMatchDialog) {
    // A player who has rated already: no prompt waits for a person to close it.
    platform::preferences().SetInt("RateUs", 1);
    start({C, C, C, C});
    ASSERT_TRUE(h.runUntil([] { return AppController::IsGameOver; }, 3 * 3600.0));
    EXPECT_TRUE(h.shown("GameOverDialogue"));
    // With no human seated, the first colour home ends the match.
    ASSERT_EQ(eventCount("finish"), 1);
    EXPECT_EQ(eventCount("over"), 1);
    const std::string winner = last("finish")["colour"];
    for (PawnType colour : kPlayOrder) {
        if (colourName(colour) != winner) continue;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pawn(colour, i).CurrentTilePosition, pawn(colour, i).FinalPosition);
    }
    const int turns = eventCount("turn");
    h.runFor(5);
    EXPECT_EQ(eventCount("turn"), turns) << "the turn cycle has stopped";
    EXPECT_FALSE(anyMarked());
}

} // namespace
