#include <algorithm>
#include <string>

#include "board/view_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "support/board_fixture.hpp"

namespace {

class Blockade : public BoardTest {};

TEST_F(Blockade, AWalkEndingOnAPawnOfItsOwnColourRecordsABlockadeInTheLowestFreeSlot) {
    start({U, C, N, N});
    table()[0] = 33; // taken by another blockade
    place(R, 0, 10);
    place(R, 1, 14);
    roll(4, 6);
    choose(R, 0, 1);
    waitFor("stop");
    const Coin& a = pawn(R, 0);
    const Coin& b = pawn(R, 1);
    EXPECT_EQ(table()[1], 14);
    EXPECT_TRUE(a.isPathBlocker);
    EXPECT_TRUE(b.isPathBlocker);
    EXPECT_EQ(a.otherPathBlocker, &b.gameObject());
    EXPECT_EQ(b.otherPathBlocker, &a.gameObject());
    EXPECT_EQ(a.blockedPathIndex, 1);
    EXPECT_EQ(b.blockedPathIndex, 1);
    EXPECT_TRUE(h.logged(" Red Path Blocked"));
    EXPECT_EQ(last("blockade")["slot"], 1);
}

struct BlockLine {
    PawnType colour;
    const char* line;
};

class BlockadeLines : public BoardTest, public ::testing::WithParamInterface<BlockLine> {};

TEST_P(BlockadeLines, EachColourWritesItsOwnLine) {
    start({U, U, U, U});
    blockade(GetParam().colour, 2, 3, 40);
    EXPECT_EQ(platform::debugLines().back(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Colours, BlockadeLines,
                         ::testing::Values(BlockLine{PawnType::Red, " Red Path Blocked"},
                                           BlockLine{PawnType::Yellow, " Yellow Path Blocked"},
                                           BlockLine{PawnType::Blue, " blue Path Blocked"},
                                           BlockLine{PawnType::Green, " Green Path Blocked"}));

TEST_F(Blockade, WithEverySlotTakenNoBlockadeForms) {
    start({U, C, N, N});
    std::fill(table().begin(), table().end(), 33);
    blockade(R, 0, 1, 14);
    EXPECT_FALSE(pawn(R, 0).isPathBlocker);
    EXPECT_FALSE(pawn(R, 1).isPathBlocker);
    EXPECT_EQ(pawn(R, 0).otherPathBlocker, nullptr);
    EXPECT_FALSE(h.logged(" Red Path Blocked"));
    EXPECT_EQ(std::count(table().begin(), table().end(), 14), 0);
}

TEST_F(Blockade, EnteringOntoAnOwnPawnBlocksTheStartCellForFurtherEntries) {
    start({U, C, N, N});
    place(R, 1, 5);
    place(R, 2, 20);
    roll(5, 3);
    h.tap(pawnName(R, 0));
    EXPECT_EQ(table()[0], 5);
    EXPECT_TRUE(pawn(R, 0).isPathBlocker);
    waitFor("dispatch");
    // Playing the 3 from the start cell is allowed: a blockade stops moves onto or past it, not away.
    EXPECT_TRUE(pawn(R, 0).TakeInput2);
    choose(R, 2, 2);
    waitFor("turn"); // Blue's turn
    waitFor("turn"); // Red again
    roll(5, 1);
    EXPECT_FALSE(pawn(R, 3).TakeInput || pawn(R, 3).TakeInput2) << "no entry onto the blockade";
    EXPECT_TRUE(pawn(R, 0).TakeInput) << "the five goes to the pawns on their way instead";
}

TEST_F(Blockade, PawnsReachingTheGoalPairWithEveryPawnAlreadyThere) {
    start({U, C, N, N});
    blockade(R, 0, 1, 76);
    place(R, 2, 76);
    ViewController::Find().RedBlockCheck(pawn(R, 2).gameObject());
    place(R, 3, 76);
    ViewController::Find().RedBlockCheck(pawn(R, 3).gameObject());
    EXPECT_EQ(std::count(table().begin(), table().end(), 76), 1 + 2 + 3);
    EXPECT_EQ(pawn(R, 3).blockedPathIndex, 5) << "the last pair names the mover's last slot";
}

TEST_F(Blockade, ChoosingAPawnOfABlockadeDissolvesItBeforeTheWalk) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    roll(4, 2); // not doubles: both blockade pawns may move away
    ASSERT_TRUE(pawn(R, 1).TakeInput);
    h.tap(pawnName(R, 1));
    h.tap("Die1Button");
    EXPECT_TRUE(h.logged("Clearing Path"));
    EXPECT_EQ(table()[0], 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(pawn(R, i).isPathBlocker);
        EXPECT_EQ(pawn(R, i).otherPathBlocker, nullptr);
    }
    EXPECT_TRUE(pawn(R, 1).CanMove);
    EXPECT_EQ(last("unblock")["slot"], 0);
}

TEST_F(Blockade, RemovingFromAPawnOutsideABlockadeDoesNothing) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    place(R, 2, 20);
    platform::engine().SendMessage(pawn(R, 2).gameObject(), "RemoveBlocker");
    EXPECT_FALSE(h.logged("Clearing Path"));
    EXPECT_EQ(table()[0], 10);
}

TEST_F(Blockade, ACapturedBlockadePawnStaysRecordedUntilItsPartnerMoves) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    place(R, 0, -1); // as a capture leaves it
    roll(4, 2);
    EXPECT_EQ(table()[0], 10);
    EXPECT_TRUE(pawn(R, 0).isPathBlocker);
    choose(R, 1, 1);
    EXPECT_FALSE(pawn(R, 0).isPathBlocker);
    EXPECT_EQ(table()[0], 0);
}

} // namespace
