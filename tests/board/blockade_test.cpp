/*
 * Tests how pawns of one colour sharing a cell form, extend and dissolve a blockade. The state is
 * kept twice and must agree: table() holds the blocked cell in a slot, with 0 for a free one,
 * while each pawn holds a flag, the slot's index and a link to a partner. Blockades form through a
 * walk, an entry or a direct BlockCheck, and a pawn leaves through RemoveBlocker. TakeInput and
 * TakeInput2 tell whether a pawn may play the first or the second die, which shows what a blockade
 * stops.
 */
#include <algorithm>
#include <string>

#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/log.hpp"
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
    // The walk ends on 10 + 4 = 14, and slot 0 is in use, so the cell goes into slot 1.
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

// GoogleTest calls this to show the parameter, so a failing case is named by its expected line and
// not by the raw bytes of the struct.
void PrintTo(const BlockLine& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class BlockadeLines : public BoardTest, public ::testing::WithParamInterface<BlockLine> {};

TEST_P(BlockadeLines, EachColourWritesItsOwnLine) {
    start({U, U, U, U});
    blockade(GetParam().colour, 2, 3, 40);
    // Only the newest log line is compared, so forming the blockade must log nothing after it.
    EXPECT_EQ(platform::debugLines().back(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Colours, BlockadeLines,
                         ::testing::Values(BlockLine{PawnType::Red, " Red Path Blocked"},
                                           BlockLine{PawnType::Yellow, " Yellow Path Blocked"},
                                           BlockLine{PawnType::Blue, " blue Path Blocked"},
                                           BlockLine{PawnType::Green, " Green Path Blocked"}));

TEST_F(Blockade, WithEverySlotTakenNoBlockadeForms) {
    start({U, C, N, N});
    // Any nonzero cell fills a slot; 33 differs from 14, so the count at the end would reveal a
    // slot that was overwritten.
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
    // The five brings the pawn onto its start cell, 5, where pawn 1 already stands, so the pair
    // forms at once.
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
    // Pawn 3 is still in the yard, and the five could only bring it to cell 5, which its own
    // colour now blocks. Pawn 0 can use the same five to walk from 5 to 10.
    EXPECT_FALSE(pawn(R, 3).TakeInput || pawn(R, 3).TakeInput2) << "no entry onto the blockade";
    EXPECT_TRUE(pawn(R, 0).TakeInput) << "the five goes to the pawns on their way instead";
}

TEST_F(Blockade, PawnsArrivingOnABlockadeJoinItsOneSlot) {
    // On the goal as on the track: one slot per cell, however many pawns arrive.
    for (const int cell : {76, 30}) {
        SCOPED_TRACE(cell);
        start({U, C, N, N});
        blockade(R, 0, 1, cell);
        for (int i = 2; i < 4; ++i) {
            place(R, i, cell);
            // The pawn is put on the cell without a walk, so the check for a blockade is called by
            // hand.
            ViewController::Find().BlockCheck(PawnType::Red, pawn(R, i).gameObject());
        }
        EXPECT_EQ(std::count(table().begin(), table().end(), cell), 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(pawn(R, i).isPathBlocker) << i;
            EXPECT_EQ(pawn(R, i).blockedPathIndex, 0) << i;
        }
        // Only the forming of the blockade raises an event; the third and fourth pawn are logged
        // but take over the existing slot without a new event.
        EXPECT_EQ(eventCount("blockade"), 1);
        EXPECT_EQ(std::count(platform::debugLines().begin(), platform::debugLines().end(), " Red Path Blocked"), 3)
            << "each pawn that becomes a blockade pawn is logged";
        // Both records are emptied so that the counts for the second cell start from zero.
        platform::clearDebugLog();
        events.clear();
    }
}

TEST_F(Blockade, ThePawnsOfABlockadeLeavingOneByOneFreeItsCellWithTheLastPair) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    place(R, 2, 10);
    ViewController::Find().BlockCheck(PawnType::Red, pawn(R, 2).gameObject());
    // Removal comes before the move, in the same order as in play, where the blockade dissolves
    // before the walk starts.
    auto leave = [&](int index, int to) {
        platform::engine().SendMessage(pawn(R, index).gameObject(), "RemoveBlocker");
        place(R, index, to);
    };
    leave(0, 20);
    EXPECT_EQ(table()[0], 10) << "two pawns stay: the blockade stays";
    EXPECT_TRUE(pawn(R, 1).isPathBlocker);
    EXPECT_TRUE(pawn(R, 2).isPathBlocker);
    EXPECT_FALSE(pawn(R, 0).isPathBlocker);
    // A pawn that stays must not keep a link to the one that left; with three on the cell, the two
    // that stay have to be linked to each other instead.
    for (int i = 1; i < 3; ++i) EXPECT_NE(pawn(R, i).otherPathBlocker, &pawn(R, 0).gameObject()) << i;
    leave(1, 25);
    EXPECT_EQ(std::count(table().begin(), table().end(), 10), 0);
    EXPECT_FALSE(pawn(R, 2).isPathBlocker) << "the pawn left alone is no blockade";
    place(R, 3, 8);
    // The 4 leads from 8 to 12, across the cell that was blocked, so it is playable only if slot 0
    // was really freed.
    roll(4, 1);
    EXPECT_TRUE(pawn(R, 3).TakeInput) << "a pawn may now pass the cell";
}

TEST_F(Blockade, AfterDoublesABlockadeStandsUntilOneOfItsPawnsLeaves) {
    AppController::SixGivesAnotherTurn = false; // the turn passes once both dice are played
    start({U, U, N, N});
    blockade(R, 0, 1, 10);
    blockade(R, 2, 3, 30);
    place(B, 0, 28);
    roll(3, 3);
    EXPECT_TRUE(pawn(R, 0).TakeInput2 && pawn(R, 2).TakeInput2) << "the doubles offer the blockades' pawns";
    EXPECT_EQ(std::count(table().begin(), table().end(), 30), 1) << "offered, the pair still blocks";
    choose(R, 0, 2); // the tap on the pair goes to the pawn drawn on top
    EXPECT_EQ(std::count(table().begin(), table().end(), 10), 0) << "the pawn leaving its pair frees the cell";
    waitFor("dispatch");
    choose(R, 1, 1);
    waitFor("turn"); // Blue's
    roll(6, 1);
    // From 28 the 6 would end on 34 and has to cross 30, while the 1 stops on 29, short of the
    // pair. That is why one die is refused and the other allowed.
    EXPECT_FALSE(pawn(B, 0).TakeInput) << "no walk through the pair that still stands on 30";
    EXPECT_TRUE(pawn(B, 0).TakeInput2);
    EXPECT_EQ(std::count(table().begin(), table().end(), 30), 1);
    EXPECT_TRUE(pawn(R, 2).isPathBlocker && pawn(R, 3).isPathBlocker);
}

TEST_F(Blockade, ChoosingAPawnOfABlockadeDissolvesItBeforeTheWalk) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    roll(4, 2); // not doubles: both blockade pawns may move away
    ASSERT_TRUE(pawn(R, 1).TakeInput);
    h.tap(pawnName(R, 1));
    h.tap("Die1Button");
    EXPECT_TRUE(h.logged("Clearing Path"));
    // A freed slot goes back to 0, and both pawns lose their flag and link although only one of
    // them walks.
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

TEST_F(Blockade, ACapturedBlockadePawnKeepsItsOldMarkUntilItEntersAndClearsOnlyItsOwn) {
    start({U, C, N, N});
    blockade(R, 0, 1, 10);
    // Setting the position directly skips RemoveBlocker, so the pawn keeps its flag and the index
    // of slot 0 while it is in the yard.
    place(R, 0, -1); // as a capture leaves it
    roll(4, 2);
    EXPECT_EQ(table()[0], 10);
    choose(R, 1, 1);
    EXPECT_EQ(table()[0], 0) << "the pawn leaving the cell frees it";
    EXPECT_TRUE(pawn(R, 0).isPathBlocker) << "the pawn in the yard is not on the cell";
    waitFor("dispatch");
    choose(R, 1, 2);
    // The new pair takes slot 0, just freed, which is the index that pawn 0 still remembers from
    // its old blockade.
    blockade(R, 2, 3, 20);
    waitFor("turn"); // Blue
    waitFor("turn"); // Red again
    roll(5, 1);
    h.tap(pawnName(R, 0));
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 5);
    // Entering clears the pawn's stale flag but must leave slot 0 alone, because the slot now
    // holds 20 and not the old 10. Freeing it by index alone would open the cell under pawns 2 and
    // 3.
    EXPECT_FALSE(pawn(R, 0).isPathBlocker);
    EXPECT_EQ(table()[0], 20) << "its old slot, taken again, stays with the blockade that holds it";
    EXPECT_TRUE(pawn(R, 2).isPathBlocker);
    EXPECT_TRUE(pawn(R, 3).isPathBlocker);
}

} // namespace
