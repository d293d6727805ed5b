/*
 * Checks which pawn and die a computer-played Red picks at the Easy and Hard levels. The table
 * cases start a match, set Red's level, place the pawns, force the dice and read the first
 * "choose" event. The separate tests let the match run further and look at where the pawns ended
 * up, or compare repeated runs under one seed. Level, pawns and dice have to be in place before
 * waitFor() lets the match go on.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/services/random.hpp"
#include "support/board_fixture.hpp"

namespace {

struct Spot {
    PawnType colour;
    int index;
    int cell;
};

struct LevelCase {
    const char* name;
    CpuLevel level;
    std::vector<Spot> pawns;
    int die1, die2;
    int pawn; // the Red pawn moved first
    int die;  // by this die
    // Captures come before going home. With it set, Easy takes Blue with pawn 0 although pawn 1 on
    // 8 is further behind.
    bool mustKill = false;
};

const LevelCase kFirstChoices[] = {
    // Die 1 would capture Blue on 13: Easy plays the other die.
    {"EasyLeavesACaptureWhileAnotherMoveIsOffered", CpuLevel::Easy, {{R, 0, 10}, {B, 0, 13}, {R, 1, 40}}, 3, 4, 0, 2},
    {"EasyCapturesWhenEveryOfferedMoveDoes", CpuLevel::Easy, {{R, 0, 10}, {B, 0, 13}, {B, 1, 14}}, 3, 4, 0, 1},
    {"EasyMovesThePawnFurthestBehind", CpuLevel::Easy, {{R, 0, 40}, {R, 1, 20}, {R, 2, 30}}, 3, 4, 1, 1},
    {"EasyCapturesWhileItMustToGoHome", CpuLevel::Easy, {{R, 0, 10}, {B, 0, 13}, {R, 1, 8}}, 3, 4, 0, 1, true},
    // Red's last pawn takes Blue with the 3; the bonus of 20 then brings it home and ends its match.
    {"HardTakesTheCaptureThatWinsTheMatch",
     CpuLevel::Hard,
     {{R, 0, 76}, {R, 1, 76}, {R, 2, 76}, {R, 3, 53}, {B, 0, 56}},
     6,
     3,
     3,
     2},
};

class LevelChoice : public BoardTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChoice, PlaysTheMoveItsLevelPrefers) {
    const LevelCase& c = GetParam();
    AppController::MustKillAnOpponent = c.mustKill;
    start({C, U, N, U});
    AppController::LevelOf(R) = c.level;
    for (const Spot& s : c.pawns) place(s.colour, s.index, s.cell);
    h.forceDice(c.die1, c.die2);
    waitFor("choose", 1, 10);
    const MatchEvent& choice = last("choose");
    EXPECT_EQ(choice["pawn"], c.pawn);
    EXPECT_EQ(choice["die"], c.die);
    EXPECT_FALSE(anyMarked()) << "no pawn keeps a mark after the computer's move";
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelChoice, ::testing::ValuesIn(kFirstChoices),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

TEST_F(BoardTest, HardWinsTheMatchThroughTheCapture) {
    start({C, U, N, N});
    AppController::LevelOf(R) = CpuLevel::Hard;
    for (int i = 0; i < 3; ++i) place(R, i, 76);
    place(R, 3, 53);
    place(B, 0, 56);
    // The 6 would only lead from 53 to 59. The 3 lands on Blue at 56, and 56 + 20 = 76 is exactly
    // the goal.
    h.forceDice(6, 3);
    waitFor("over", 1, 20);
    EXPECT_EQ(pawn(R, 3).CurrentTilePosition, 76);
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1);
}

/// Red's pawn on 26 can go to 30, where four opponent pawns behind it are in reach, or to the safe cell 29;
/// its other pawn on 60 takes the other die without danger.
void setUpFourOpponentsBehind(BoardTest& t) {
    t.place(R, 0, 26);
    t.place(R, 1, 60);
    t.place(R, 2, 76);
    t.place(R, 3, 76);
    // Seen from cell 30, Blue stands 7 and 5 cells behind, Yellow 10 and Green 8.
    t.place(B, 0, 23);
    t.place(B, 1, 25);
    t.place(Y, 0, 20);
    t.place(G, 0, 22);
}

TEST_F(BoardTest, HardKeepsItsPawnOutOfTheReachOfFourOpponents) {
    start({C, U, U, U});
    AppController::LevelOf(R) = CpuLevel::Hard;
    setUpFourOpponentsBehind(*this);
    // The 4 takes pawn 0 to 30 and the 3 takes it to 29, so keeping it safe leaves the 4 to pawn
    // 1: 60 + 4 = 64.
    h.forceDice(4, 3);
    waitFor("stop", 2, 20);
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 29);
    EXPECT_EQ(pawn(R, 1).CurrentTilePosition, 64);
}

TEST_F(BoardTest, HardPlaysTheSameMovesForTheSamePositionAndSeed) {
    std::vector<std::vector<MatchEvent>> runs;
    for (int run = 0; run < 3; ++run) {
        // Seeded before start(), so that random draws made while the match is set up repeat as
        // well.
        platform::random().seed(7);
        start({C, U, U, U});
        AppController::LevelOf(R) = CpuLevel::Hard;
        setUpFourOpponentsBehind(*this);
        place(R, 2, 40);
        place(Y, 1, 44);
        // Keeps the choices of earlier runs out of the list collected below.
        events.clear();
        h.forceDice(6, 2);
        waitFor("choose", 2, 20);
        std::vector<MatchEvent>& choices = runs.emplace_back();
        for (const MatchEvent& event : events)
            if (event["e"] == "choose") choices.push_back(event);
    }
    // Empty lists would compare equal too, so the first run must hold both choices.
    ASSERT_EQ(runs[0].size(), 2u);
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[2], runs[0]);
}

} // namespace
