#include <vector>

#include <gmock/gmock.h>

#include "board/view_controller.hpp"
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

struct ChoiceCase {
    const char* name;
    std::vector<Spot> pawns;
    int die1, die2;
    int pawn;              // the Red pawn moved
    int die;               // the die it plays
    const char* logLine;   // a line the choice writes, or null
    int nth = 1;           // which of the turn's choices is checked
    bool mustKill = false; // captures come before going home
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

const ChoiceCase kChoices[] = {
    {"CapturesBeforeAnyHomecoming", {{R, 0, 10}, {B, 0, 13}, {R, 1, 72}}, 4, 3, 0, 2, "break Killed PLayer0"},
    {"CaptureWithEitherDiePlaysDie1", {{R, 0, 10}, {B, 0, 14}, {B, 1, 13}}, 4, 3, 0, 1, "break Killed PLayer0"},
    {"EarlierCandidatesDie2BeatsALaterDie1",
     {{R, 0, 10}, {B, 0, 13}, {R, 1, 20}, {G, 0, 24}},
     4,
     3,
     0,
     2,
     "break Killed PLayer0"},
    {"ALaterCandidateCapturesWhenTheFirstCannot",
     {{R, 0, 10}, {R, 1, 20}, {G, 0, 24}},
     4,
     3,
     1,
     1,
     "break Killed PLayer1"},
    // Before its first capture Red goes round again: from 67 a 3 ends on cell 2.
    {"ThePathRoundTheTrackEndsWhereTheCaptureIs", {{R, 0, 67}, {B, 0, 2}}, 3, 6, 0, 1, "break Killed PLayer0", 1, true},
    // A home-column pawn passes no track cell: the capture is the later candidate's.
    {"AHomeColumnPawnCapturesNothingOnTheTrack",
     {{R, 0, 70}, {B, 0, 6}, {R, 1, 20}, {G, 0, 22}},
     4,
     2,
     1,
     2,
     "break Killed PLayer1"},
    {"ExactHomecomingWithDie1", {{R, 0, 20}, {R, 1, 72}}, 4, 3, 1, 1, "Coming Home"},
    {"ExactHomecomingWithDie2", {{R, 0, 20}, {R, 1, 73}}, 4, 3, 1, 2, "Coming Home2"},
    // The capture with die 1 earns 20; from 15 the 20 reaches Blue's second pawn on 35.
    {"TheBonusIsPlayedLikeADie",
     {{R, 0, 11}, {B, 0, 15}, {B, 1, 35}, {R, 1, 40}},
     4,
     6,
     0,
     1,
     "break Killed PLayer0",
     2},
};

class ComputerChoice : public BoardTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ComputerChoice, FollowsCapturesThenHomecomingsThenChance) {
    const ChoiceCase& c = GetParam();
    AppController::MustKillAnOpponent = c.mustKill;
    start({C, U, N, U});
    for (const Spot& s : c.pawns) place(s.colour, s.index, s.cell);
    h.forceDice(c.die1, c.die2);
    waitFor("choose", c.nth, 10);
    const MatchEvent& choice = last("choose");
    EXPECT_EQ(choice["pawn"], c.pawn);
    EXPECT_EQ(choice["die"], c.die);
    if (c.logLine) {
        EXPECT_TRUE(h.logged(c.logLine));
    }
    EXPECT_FALSE(anyMarked()) << "no pawn keeps a mark after the computer's move";
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerChoice, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(BoardTest, TheBonusOfTwentyCapturesTwentyCellsAhead) {
    start({C, U, N, U});
    place(R, 0, 11);
    place(B, 0, 15);
    place(B, 1, 35);
    h.forceDice(4, 6);
    waitFor("choose", 2, 10);
    EXPECT_EQ(last("choose")["value"], 20);
    waitFor("stop");
    EXPECT_EQ(pawn(B, 1).CurrentTilePosition, -1);
}

TEST_F(BoardTest, AnOpponentOnASafeCellNeverDrawsTheCapturePass) {
    start({C, U, N, U});
    place(R, 0, 8);
    place(B, 0, 12);
    h.forceDice(4, 6);
    waitFor("stop", 1, 10);
    EXPECT_FALSE(h.logged("break Killed PLayer0"));
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, 12);
}

TEST_F(BoardTest, AMoveIntoTheHomeColumnPromisesNoCaptureOnTheTrack) {
    // From 67 a 3 or a 6 turns into Red's home column; Blue on cell 2 is not in the way.
    start({C, U, N, U});
    place(R, 0, 67);
    place(B, 0, 2);
    h.forceDice(3, 6);
    waitFor("stop", 1, 10);
    EXPECT_FALSE(h.logged("break Killed PLayer0"));
    EXPECT_THAT(pawn(R, 0).CurrentTilePosition, ::testing::AnyOf(70, 73));
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, 2);
}

TEST_F(BoardTest, ARandomlyDrawnYardPawnEntersWithTheFive) {
    // The capture pass never picks a yard pawn, not even one whose entry captures.
    start({C, U, N, U});
    place(B, 0, 5);
    h.forceDice(3, 5);
    waitFor("enter", 1, 5);
    EXPECT_FALSE(h.logged("break Killed PLayer0"));
    EXPECT_EQ(AppController::DiceRandomNumber, 3);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 20) << "the entry captured Blue on Red's start cell";
    EXPECT_EQ(pawn(B, 0).CurrentTilePosition, -1);
}

TEST_F(BoardTest, HomecomingPlaysOnlyAnOfferedDie) {
    // Only die 1 is offered; die 2 would reach the goal, but it is not the pawn's to play.
    start({U, C, N, N});
    Coin& red = pawn(R, 0);
    place(R, 0, 72);
    red.TakeInput = true;
    AppController::DiceRandomNumber = 1;
    AppController::DiceRandomNUmber2 = 4;
    GameManager::Find().CreateAi(ViewController::Find().RedCoins);
    EXPECT_FALSE(h.logged("Coming Home2"));
    EXPECT_EQ(AppController::DiceRandomNumber, 0);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 4);
    waitFor("stop");
    EXPECT_EQ(red.CurrentTilePosition, 73);
}

TEST_F(BoardTest, ADrawnPawnWithBothMarksPlaysEitherDieHalfTheTime) {
    start({U, C, N, N});
    Coin& red = pawn(R, 0);
    int die1 = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        place(R, 0, 10);
        red.TakeInput = red.TakeInput2 = true;
        AppController::DiceRandomNumber = 2;
        AppController::DiceRandomNUmber2 = 3;
        GameManager::Find().CreateAi(ViewController::Find().RedCoins);
        ASSERT_NE(AppController::DiceRandomNumber == 0, AppController::DiceRandomNUmber2 == 0);
        die1 += AppController::DiceRandomNumber == 0;
    }
    // Binomial(400, 1/2): more than five standard deviations off would be a broken draw.
    EXPECT_NEAR(die1, kDraws / 2, 50);
}

} // namespace
