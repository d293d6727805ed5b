/*
 * Checks which cells a pawn passes, how long a step takes and when a move is refused. Tests set up
 * pawns and dice, choose a die and then run frames until the "stop" event, noting a cell at every
 * step sound. The shared track runs from 1 to 68 and wraps to 1, while each colour turns off it
 * into a home column with higher numbers. A move is either walked in full or not begun.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/sound.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/services/log.hpp"
#include "support/board_fixture.hpp"

namespace {

// Tiles are named by their number, so the board must be loaded and the cell must exist.
platform::Vec3 tileOf(int cell) {
    return platform::engine().Find("TileParent")->findChild(std::to_string(cell))->position();
}

// Exact equality works because a landing puts the pawn precisely on the tile; a pawn still sliding
// matches no cell.
bool at(const Coin& pawn, int cell) { return pawn.gameObject().position() == tileOf(cell); }

class PawnWalk : public BoardTest {
protected:
    /// Steps frames until the walk of `pawn` is over, noting the cell of every landing (each sounds a step).
    std::vector<int> walk(const Coin& pawn) {
        std::vector<int> cells;
        // Remembered so that a stop from an earlier move does not end this walk at once.
        const int stops = eventCount("stop");
        // The frame limit keeps a walk that never ends from hanging the test.
        for (int frame = 0; frame < 4000 && eventCount("stop") == stops; ++frame) {
            const int steps = h.audio().audibleCount(art::sound::kStep);
            h.step();
            // No new step sound in this frame means no landing. The count is of audible sounds, so
            // this helper needs the sound to be on.
            if (h.audio().audibleCount(art::sound::kStep) == steps) continue;
            for (int cell = 1; cell <= 100; ++cell)
                if (at(pawn, cell)) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_F(PawnWalk, PastTheEndOfTheTrackTheWalkStopsThereAndGoesOnFromCellOne) {
    start({N, U, C, N});
    place(B, 0, 66);
    // With the other pawns home, the 5 cannot be spent on bringing one out of the yard.
    for (int i = 1; i < 4; ++i) place(B, i, 84);
    place(Y, 0, 68); // shows the stop at 68: it is spread when Blue arrives there
    const float yellowX = pawn(Y, 0).gameObject().position().x;
    const float yellowY = pawn(Y, 0).gameObject().position().y;
    roll(5, 1);
    choose(B, 0, 1);
    EXPECT_EQ(walk(pawn(B, 0)), (std::vector<int>{67, 68, 1, 2, 3}));
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, 3);
    EXPECT_TRUE(at(pawn(B, 0), 3));
    const platform::Vec3 yellow = pawn(Y, 0).gameObject().position();
    // Adding the shifts on both axes gives 0.3 whichever way the cell lies, so the test need not
    // know its direction.
    EXPECT_NEAR(std::fabs(yellow.x - yellowX) + std::fabs(yellow.y - yellowY), 0.3f, 1e-4f);
    EXPECT_EQ(h.audio().audibleCount(art::sound::kStep), 5);
}

// Red turns in after 68, so from there no track cell remains and the first step already leads to
// 69.
TEST_F(PawnWalk, FromTheHomeTurnTheFirstLegIsEmptyAndTheWalkGoesUpTheHomeColumn) {
    start({U, C, N, N});
    place(R, 0, 68);
    roll(4, 6);
    choose(R, 0, 1);
    EXPECT_EQ(walk(pawn(R, 0)), (std::vector<int>{69, 70, 71, 72}));
    EXPECT_TRUE(h.logged("I am here"));
    EXPECT_TRUE(pawn(R, 0).isOnFinalPath);
}

// From 15 two cells lead to 17 and the other 18 would end on 94, while Blue's goal is 84. The
// left-over 6 fits and ends on 80.
TEST_F(PawnWalk, ABonusThatWouldRunPastTheGoalIsNotOfferedNorCutShort) {
    // Blue captures on 15; from there 20 cells would run 10 cells past its goal.
    start({N, U, C, N});
    place(B, 0, 11);
    place(Y, 0, 15);
    roll(4, 6);
    choose(B, 0, 1);
    waitFor("dispatch");
    ASSERT_EQ(AppController::DiceRandomNumber, 20);
    EXPECT_FALSE(pawn(B, 0).TakeInput);
    EXPECT_TRUE(pawn(B, 0).TakeInput2);
    // Called directly, past the marks, to show that the movement checks the goal for itself.
    pawn(B, 0).Movement(20);
    EXPECT_FALSE(pawn(B, 0).CanMove) << "the walk refuses it too";
    choose(B, 0, 2);
    EXPECT_EQ(walk(pawn(B, 0)), (std::vector<int>{16, 17, 77, 78, 79, 80}));
}

/// A move of `cells` cells by pawn 0 of `colour` from `cell`, with blockades recorded on the cells of
/// `blocked`: the cells it walks, or none when it is not offered.
struct PathCase {
    const char* name;
    PawnType colour;
    int cell, cells;
    std::vector<int> blocked;
    // Left empty when the move must not be offered.
    std::vector<int> path;
    bool mustKill = false; // the colour has to capture before it goes home, and has not
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Red from 56 with 20 ends exactly on 76 and is offered; from 60 it would need 80 and is not. Blue
// from 64 takes four cells to 68 and sixteen more from 1, ending on 16. A blockade counts only on
// cells the walk crosses: Blue from 15 is stopped by one on 17, but not by one on 20, since it has
// turned in by then. A colour that still owes a capture stays on the track past its turn.
const PathCase kPaths[] = {
    {"YellowOn30With20RunsPastTheGoal", Y, 30, 20, {}, {}},
    {"RedOn60With20RunsPastTheGoal", R, 60, 20, {}, {}},
    {"RedOn56With20EndsOnTheGoal", R, 56, 20, {}, {57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                                   67, 68, 69, 70, 71, 72, 73, 74, 75, 76}},
    {"AGoalLandingPastATrackBlockadeIsStopped", R, 56, 20, {60}, {}},
    {"BlueOn64With20WrapsAndEndsOn16", B, 64, 20, {}, {65, 66, 67, 68, 1,  2,  3,  4,  5,  6,
                                                       7,  8,  9,  10, 11, 12, 13, 14, 15, 16}},
    {"BlueOn62With20WrapsAndEndsOn14", B, 62, 20, {}, {63, 64, 65, 66, 67, 68, 1,  2,  3,  4,
                                                       5,  6,  7,  8,  9,  10, 11, 12, 13, 14}},
    {"RedTurnsInAtTheTrackEnd", R, 66, 4, {}, {67, 68, 69, 70}},
    {"BlueTurnsIn", B, 15, 6, {}, {16, 17, 77, 78, 79, 80}},
    {"YellowTurnsIn", Y, 33, 4, {}, {34, 85, 86, 87}},
    {"GreenTurnsIn", G, 50, 3, {}, {51, 93, 94}},
    {"GreenWraps", G, 66, 5, {}, {67, 68, 1, 2, 3}},
    {"YellowWraps", Y, 67, 3, {}, {68, 1, 2}},
    {"AWrapIsStoppedBeforeTheEnd", G, 66, 5, {67}, {}},
    {"AWrapIsStoppedAfterIt", G, 66, 5, {2}, {}},
    {"ATurnInIsStoppedOnTheLastTrackCell", B, 15, 6, {17}, {}},
    {"ATurnInPassesABlockadeFurtherOnTheTrack", B, 15, 6, {20}, {16, 17, 77, 78, 79, 80}},
    {"AHomeColumnPawnBesideATrackBlockadeMoves", Y, 86, 3, {5}, {87, 88, 89}},
    {"InTheHomeColumnAnExactMoveEndsOnTheGoal", G, 97, 3, {}, {98, 99, 100}},
    {"BeforeItsFirstCaptureRedGoesRoundAgain", R, 66, 4, {}, {67, 68, 1, 2}, true},
    {"BeforeItsFirstCaptureBlueGoesOnPastItsTurn", B, 15, 4, {}, {16, 17, 18, 19}, true},
};

class PathOfAMove : public PawnWalk, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathOfAMove, IsOfferedOnlyWhenItFitsAndWalksEveryCellOfIt) {
    const PathCase& c = GetParam();
    AppController::MustKillAnOpponent = c.mustKill;
    // The colour on turn is the first seated one.
    Seats seats{N, N, N, N};
    // The seat has the same index as the colour in kPlayOrder: Blue gives {N, U, N, N}.
    seats[static_cast<std::size_t>(std::find(kPlayOrder.begin(), kPlayOrder.end(), c.colour) - kPlayOrder.begin())] = U;
    start(seats);
    ASSERT_EQ(Coin::CurrentTurn, c.colour);
    for (int i = 1; i < 4; ++i) place(c.colour, i, pawn(c.colour, 0).FinalPosition); // nothing else to move
    place(c.colour, 0, c.cell);
    // Written straight into the table, so a cell can be blocked without any pawns standing there.
    for (std::size_t i = 0; i < c.blocked.size(); ++i) table()[i] = c.blocked[i];
    AppController::DiceRandomNumber = c.cells; // as a bonus or a die waits
    // With die 2 at zero only the move under test can be offered.
    AppController::DiceRandomNUmber2 = 0;
    // Works out the marks from pawns, blockades and dice, so it has to come after all of them are
    // set.
    GameManager::Find().TurnFlowDiceRolled();
    ASSERT_EQ(pawn(c.colour, 0).TakeInput, !c.path.empty());
    // A refused move has no walk to follow, and the missing mark was the whole check.
    if (c.path.empty()) return;
    choose(c.colour, 0, 1);
    EXPECT_EQ(walk(pawn(c.colour, 0)), c.path);
    EXPECT_EQ(last("stop")["cell"], c.path.back());
    EXPECT_EQ(eventCount("stop"), 1) << "one walk, one stop";
    EXPECT_TRUE(at(pawn(c.colour, 0), c.path.back()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PathOfAMove, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(PawnWalk, InTheHomeColumnAMovePastTheGoalIsRefused) {
    start({U, C, N, N});
    place(R, 0, 74);
    // From 74 three cells would reach 77, one past the goal. The pawn does not go the two cells
    // that would fit; both cell fields stay as they were.
    pawn(R, 0).Movement(3);
    EXPECT_FALSE(pawn(R, 0).CanMove);
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 74);
    EXPECT_EQ(pawn(R, 0).TempCurrentTile, 74);
}

TEST_F(PawnWalk, InTheHomeColumnAnExactMoveEndsOnTheGoalAndComesHome) {
    start({U, C, N, N});
    place(R, 0, 74);
    roll(2, 6);
    choose(R, 0, 1);
    EXPECT_EQ(walk(pawn(R, 0)), (std::vector<int>{75, 76}));
    EXPECT_TRUE(h.logged("Reached Home"));
}

TEST_F(PawnWalk, AStepTakesTenFramesFromStandingStillToLandingOnTheTile) {
    start({U, C, N, N});
    place(R, 0, 10);
    roll(1, 6);
    h.tap(pawnName(R, 0));
    const platform::Vec3 start = pawn(R, 0).gameObject().position();
    // The two taps are made separately so that the position can be read between them.
    h.tap("Die1Button"); // the walk's first frame is the frame after the press
    EXPECT_EQ(pawn(R, 0).gameObject().position(), start) << "the first sliding frame moves nothing";
    float left = std::fabs(tileOf(11).x - start.x) + std::fabs(tileOf(11).y - start.y);
    // Frames two to nine must each bring the pawn nearer without arriving, so a step that jumps or
    // lands early fails here.
    for (int frame = 2; frame <= 9; ++frame) {
        h.step();
        const platform::Vec3 p = pawn(R, 0).gameObject().position();
        const float now = std::fabs(tileOf(11).x - p.x) + std::fabs(tileOf(11).y - p.y);
        EXPECT_LT(now, left) << frame;
        EXPECT_GT(now, 0) << frame;
        left = now;
    }
    h.step();
    EXPECT_TRUE(at(pawn(R, 0), 11)) << "the tenth frame lands exactly on the tile";
}

TEST_F(PawnWalk, AnOpenDialogFreezesTheWalkWhereItIs) {
    start({U, C, N, N});
    place(R, 0, 10);
    roll(3, 6);
    choose(R, 0, 1);
    // Stops partway through the first step, which takes ten frames, so no landing has happened
    // yet.
    h.step(4);
    const platform::Vec3 frozen = pawn(R, 0).gameObject().position();
    const float progress = pawn(R, 0).stepProgress;
    AppController::_isDialogue = true;
    // Thirty frames would be enough for all three steps if the dialog did not hold them.
    h.step(30);
    EXPECT_EQ(pawn(R, 0).gameObject().position(), frozen);
    EXPECT_EQ(pawn(R, 0).stepProgress, progress);
    AppController::_isDialogue = false;
    // All three cells are still noted, so the walk resumes its first step and skips nothing.
    EXPECT_EQ(walk(pawn(R, 0)), (std::vector<int>{11, 12, 13}));
}

TEST_F(PawnWalk, ALongMoveNearTheTrackEndGoesAsTwoHalvesOfTenCells) {
    // Blue captures on 64 and plays the 20 from there: the first 10 cells now, 10 more a second later.
    start({N, U, C, N});
    place(B, 0, 60);
    place(Y, 0, 64);
    roll(4, 6);
    choose(B, 0, 1);
    waitFor("dispatch");
    ASSERT_EQ(AppController::DiceRandomNumber, 20);
    // Leaves only lines logged by this move, as each half logs its length and the halves are
    // counted from them.
    platform::clearDebugLog();
    choose(B, 0, 1);
    EXPECT_EQ(platform::debugLines(), (std::vector<std::string>{"10"}));
    auto halves = [] { return std::count(platform::debugLines().begin(), platform::debugLines().end(), "10"); };
    // The runs end at 0.95 s and at 1 s after the choice, which pins the start of the second half
    // between them.
    h.runFor(0.95);
    EXPECT_EQ(halves(), 1);
    h.runFor(0.05);
    EXPECT_EQ(halves(), 2);
    // The field already holds the end of the walk while the pawn is on its way: 64 and 20 more
    // wrap at 68 and give 16.
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, 16) << "the second half moved the end of the walk still running";
    // Only the last cell is compared, because the first steps were taken during the second that
    // has passed.
    EXPECT_EQ(walk(pawn(B, 0)).back(), 16);
    EXPECT_EQ(eventCount("stop"), 2) << "the capture's walk, then one stop for both halves";
}

} // namespace
