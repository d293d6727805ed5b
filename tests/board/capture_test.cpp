/*
 * Moves pawns onto occupied cells and checks whether those already there are sent home or pushed
 * aside. Most tests place pawns, roll, choose a die and wait for "stop", since captures, bonus and
 * spreading are settled only when the walk has ended. The spreading checks measure each pawn
 * against its own tile, so they hold for cells lying either way.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "art/sound.hpp"
#include "board/tiles_unique_id.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "support/board_fixture.hpp"

namespace {

/// Capture sounds the pawn started, heard or muted.
int captureSounds(Harness& h, PawnType colour, int index) {
    // Sounds are matched by the name of the pawn's object as well as by clip, so another pawn's
    // capture is not counted.
    const std::string owner = BoardTest::pawnName(colour, index);
    const auto& played = h.audio().played();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& p) {
        return p.owner == owner && p.clip == art::sound::kCapture;
    }));
}

bool fireworksShown(const Coin& pawn) { return pawn.FireWorks->activeInHierarchy(); }

/// Where a pawn stands against its own tile, along the cell's spreading axis and across it.
struct Offset {
    float along, across;
};
// The pawn must be on the board, as its tile is read through obj. On a vertical cell the spreading
// axis is y: a pawn at y 3.0 on a tile at y 3.3 gives along -0.3.
Offset offsetOf(const Coin& pawn) {
    const platform::Vec3 p = pawn.gameObject().position();
    const platform::Vec3 t = pawn.obj->position();
    const bool vertical = pawn.obj->get<TilesUniqueId>()->isVertical;
    return vertical ? Offset{p.y - t.y, p.x - t.x} : Offset{p.x - t.x, p.y - t.y};
}

class Capture : public BoardTest {};

// Red goes from 10 by 4 to 14, where both Blue pawns stand.
TEST_F(Capture, LandingOnTwoPawnsOfOneOpponentSendsBothHomeWithOneBonus) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(B, 0, 14);
    place(B, 1, 14);
    roll(4, 6);
    choose(R, 0, 1);
    waitFor("stop");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Coin& blue = pawn(B, i);
        EXPECT_EQ(blue.CurrentTilePosition, -1);
        EXPECT_EQ(blue.gameObject().position(), blue.InitialPosition);
        EXPECT_EQ(captureSounds(h, B, i), 1);
        // This is the total over both pawns, so it is 2 in each round of the loop.
        EXPECT_EQ(h.audio().audibleCount(art::sound::kCapture), 2);
        EXPECT_TRUE(fireworksShown(blue));
    }
    EXPECT_EQ(eventCount("capture"), 2);
    EXPECT_EQ(eventCount("bonus"), 1);
    // The bonus takes the place of the die just used, and it is 20 for the landing, not 40 for two
    // captures.
    EXPECT_EQ(AppController::DiceRandomNumber, 20);
    // Together the two runs make 1.55 s, so the checks sit just before and just after the 1.5 s
    // limit.
    h.runFor(1.45);
    EXPECT_TRUE(fireworksShown(pawn(B, 0)));
    h.runFor(0.1);
    EXPECT_FALSE(fireworksShown(pawn(B, 0))) << "the fireworks go 1.5 s after the capture";
    EXPECT_FALSE(fireworksShown(pawn(B, 1)));
}

TEST_F(Capture, OnASafeCellNobodyIsCapturedAndTheOtherPawnMakesRoom) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(B, 0, 12);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("stop");
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, 12);
    EXPECT_EQ(eventCount("capture"), 0);
    EXPECT_EQ(pawn(R, 0).gameObject().position(), pawn(R, 0).obj->position()) << "the arriving pawn stands on the tile";
    // The pawn that was there first gives way, by 0.3 along the cell and not at all across it.
    EXPECT_NEAR(offsetOf(pawn(B, 0)).along, -0.3f, 1e-5f);
    EXPECT_NEAR(offsetOf(pawn(B, 0)).across, 0, 1e-5f);
}

TEST_F(Capture, EnteringOntoAnOpponentOnTheStartCellCapturesIt) {
    start({U, C, N, N});
    place(B, 0, 5);
    roll(5, 2);
    // A five lets the yard pawn enter on the tap itself, so there is no chooser and no walk to
    // wait for. The entry uses up die 1, and the bonus then fills it.
    h.tap(pawnName(R, 0));
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1);
    EXPECT_EQ(AppController::DiceRandomNumber, 20);
}

TEST_F(Capture, WithSoundsOffACaptureIsSilentButStillShowsTheFireworks) {
    AppController::isMusic = false;
    start({U, C, N, N});
    place(R, 0, 10);
    place(B, 0, 14);
    roll(4, 6);
    choose(R, 0, 1);
    waitFor("stop");
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1);
    // The helper counts muted sounds too, so zero means the sound was never started.
    EXPECT_EQ(captureSounds(h, B, 0), 0);
    EXPECT_TRUE(fireworksShown(pawn(B, 0)));
}

TEST_F(Capture, ThePawnsSharingTheMoversCellAreSpreadTwoAtMost) {
    // On safe cell 17 stand a Green, a Blue and a Yellow pawn; Red arrives. Pawns are found index by
    // index, Red, Green, Blue, Yellow within an index.
    start({U, C, C, C});
    // Placed in the reverse of the order in which they are found, so the result shows that the
    // search order decides and not who came first.
    place(Y, 0, 17);
    place(B, 0, 17);
    place(G, 0, 17);
    place(R, 0, 13);
    roll(4, 6);
    choose(R, 0, 1);
    waitFor("stop");
    EXPECT_EQ(pawn(R, 0).gameObject().position(), pawn(R, 0).obj->position());
    EXPECT_NEAR(offsetOf(pawn(G, 0)).along, -0.3f, 1e-5f);
    EXPECT_NEAR(offsetOf(pawn(B, 0)).along, 0.3f, 1e-5f);
    EXPECT_NEAR(offsetOf(pawn(Y, 0)).along, 0, 1e-5f) << "a fourth pawn stays where it was";
}

TEST_F(Capture, SpreadingAddsToWherePawnsStandNotToTheTile) {
    start({U, C, N, N});
    place(B, 0, 12);
    place(R, 0, 12);
    place(R, 1, 12);
    ViewController& registry = ViewController::Find();
    // The pawn passed in keeps its place and the others move. Two calls push twice: Blue goes to
    // -0.3, then to -0.6, so calling this again for the same cell widens the gap.
    registry.CheckPawnsAtSamePos(pawn(R, 0).gameObject());
    registry.CheckPawnsAtSamePos(pawn(R, 0).gameObject());
    // Index 0 comes first: Blue's pawn 0 is found before Red's pawn 1.
    EXPECT_NEAR(offsetOf(pawn(B, 0)).along, -0.6f, 1e-5f);
    EXPECT_NEAR(offsetOf(pawn(R, 1)).along, 0.6f, 1e-5f);
}

} // namespace
