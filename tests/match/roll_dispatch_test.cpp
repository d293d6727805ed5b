#include <algorithm>
#include <array>
#include <vector>

#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/animator.hpp"
#include "support/board_fixture.hpp"

namespace {

using Marks = std::array<std::array<bool, 2>, 4>; // [TakeInput, TakeInput2] of the four pawns on turn

struct Spot {
    PawnType colour;
    int index;
    int cell;
};

struct DispatchCase {
    const char* name;
    Seats seats;
    std::vector<Spot> pawns; // single pawns put on a cell, after the pairs
    std::vector<Spot> pairs; // pawns index and index + 1 put on a cell as a blockade
    int die1, die2;
    Marks marks; // of the colour on turn after the dispatch
    bool sumOfFive = true;
    int fillFreeSlots = 0; // written into every slot left free, to fill the table
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

constexpr Marks kNone{};
constexpr Marks kYardDie1{{{false, false}, {true, false}, {true, false}, {true, false}}};
constexpr Marks kYardDie2{{{false, false}, {false, true}, {false, true}, {false, true}}};
constexpr Marks kFirstBoth{{{true, true}, {false, false}, {false, false}, {false, false}}};
constexpr Marks kFirstDie1{{{true, false}, {false, false}, {false, false}, {false, false}}};
constexpr Marks kFirstDie2{{{false, true}, {false, false}, {false, false}, {false, false}}};
constexpr Marks kPairDie2{{{false, true}, {false, true}, {false, false}, {false, false}}};
constexpr Marks kSecondDie2{{{false, false}, {false, true}, {false, false}, {false, false}}};
constexpr Marks kThirdBoth{{{false, false}, {false, false}, {true, true}, {false, false}}};

constexpr Seats kRedHuman{U, C, N, N};
constexpr Seats kBlueHuman{N, U, C, N};

const DispatchCase kCases[] = {
    {"FiveOnDie1OffersOnlyEntry", kRedHuman, {{PawnType::Red, 0, 10}}, {}, 5, 3, kYardDie1},
    {"FiveOnDie2EntersWithDie2", kRedHuman, {{PawnType::Red, 0, 10}}, {}, 3, 5, kYardDie2},
    {"BlockadeOnStartCellBarsEntry", kRedHuman, {{PawnType::Red, 0, 10}}, {{PawnType::Blue, 0, 5}}, 3, 5, kFirstBoth},
    {"SumOfFiveEntersWithDie1", kRedHuman, {{PawnType::Red, 0, 10}}, {}, 2, 3, kYardDie1},
    {"SumOfFiveWithSwitchOffMovesOnly", kRedHuman, {{PawnType::Red, 0, 10}}, {}, 2, 3, kFirstBoth, false},
    {"DoublesOfferOnlyBlockadePawnsDie2",
     kRedHuman,
     {{PawnType::Red, 2, 20}},
     {{PawnType::Red, 0, 10}},
     4,
     4,
     kPairDie2},
    {"DoublesIgnoreGoalPairWhileSlotsAreFree",
     kRedHuman,
     {{PawnType::Red, 2, 20}},
     {{PawnType::Red, 0, 76}},
     3,
     3,
     kThirdBoth},
    {"DieThatPassesTheGoalIsNotOffered",
     kRedHuman,
     {{PawnType::Red, 0, 74}, {PawnType::Red, 1, 76}, {PawnType::Red, 2, 76}, {PawnType::Red, 3, 76}},
     {},
     2,
     3,
     kFirstDie1},
    {"BlockadeAheadStopsTheLongerDie",
     kRedHuman,
     {{PawnType::Red, 0, 10}},
     {{PawnType::Blue, 0, 13}},
     2,
     4,
     kFirstDie1},
    {"BlockadeOnLandingCellStops", kRedHuman, {{PawnType::Red, 0, 10}}, {{PawnType::Blue, 0, 14}}, 4, 2, kFirstDie2},
    {"NoPawnOutAndNoFiveOffersNothing", kRedHuman, {}, {}, 2, 4, kNone},
    // A move past the end of the track is stopped by a blockade before the wrap as well as after it.
    {"WrapStoppedByBlockadeBeforeTheWrap",
     kBlueHuman,
     {{PawnType::Blue, 0, 65}},
     {{PawnType::Yellow, 0, 67}},
     6,
     1,
     kFirstDie2},
    {"WrapStoppedByBlockadeAfterTheWrap",
     kBlueHuman,
     {{PawnType::Blue, 0, 65}},
     {{PawnType::Yellow, 0, 2}},
     6,
     1,
     kFirstDie2},
    {"WrapPassesFarBlockade", kBlueHuman, {{PawnType::Blue, 0, 65}}, {{PawnType::Yellow, 0, 10}}, 6, 1, kFirstBoth},
    // A pawn in its home column passes no track cell, so no blockade on the track stops it.
    {"HomeColumnPawnIgnoresTrackBlockades",
     kRedHuman,
     {{PawnType::Red, 0, 70}},
     {{PawnType::Blue, 0, 3}},
     6,
     1,
     kFirstBoth},
    // With every slot taken, blockade pawns that cannot move are still never offered: one near its goal,
    // a pair on the goal, a captured pawn still recorded in its blockade.
    {"FullTableDoublesNeverOfferAMovePastTheGoal", kRedHuman, {}, {{PawnType::Red, 0, 74}}, 3, 3, kNone, true, 40},
    {"FullTableDoublesNeverOfferAGoalPair", kRedHuman, {}, {{PawnType::Red, 0, 76}}, 2, 2, kNone, true, 40},
    {"FullTableDoublesNeverOfferACapturedBlockadePawn",
     kRedHuman,
     {{PawnType::Red, 0, -1}},
     {{PawnType::Red, 0, 30}},
     3,
     3,
     kSecondDie2,
     true,
     40},
};

class RollDispatch : public BoardTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(RollDispatch, MarksThePawnsOfTheColourOnTurn) {
    const DispatchCase& c = GetParam();
    AppController::SixAlsoBringsCoinOut = c.sumOfFive;
    start(c.seats);
    const PawnType turn = Coin::CurrentTurn;
    for (const Spot& s : c.pairs) blockade(s.colour, s.index, s.index + 1, s.cell);
    for (const Spot& s : c.pawns) place(s.colour, s.index, s.cell);
    if (c.fillFreeSlots)
        for (int& slot : table())
            if (slot <= 0) slot = c.fillFreeSlots;

    roll(c.die1, c.die2);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Coin& p = pawn(turn, i);
        EXPECT_EQ(p.TakeInput, c.marks[static_cast<std::size_t>(i)][0]);
        EXPECT_EQ(p.TakeInput2, c.marks[static_cast<std::size_t>(i)][1]);
        // A human's marked pawns, and only they, got "CoinClick" and blink.
        EXPECT_EQ(p.gameObject().get<platform::Animator>()->enabled(), p.TakeInput || p.TakeInput2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RollDispatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

TEST_F(BoardTest, DoublesThatOfferNothingPassTheTurn) {
    // The full table lets the goal pair pass the doubles check; it is still not offered, and the turn
    // goes on.
    start(kRedHuman);
    blockade(PawnType::Red, 0, 1, 76);
    for (int& slot : table())
        if (slot <= 0) slot = 40;
    roll(2, 2);
    EXPECT_FALSE(anyMarked());
    h.runFor(0.9);
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Red);
    h.runFor(0.2);
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Blue);
}

TEST_F(BoardTest, NothingToMovePassesTheTurnAfterOneSecond) {
    start(kRedHuman);
    roll(2, 4);
    EXPECT_FALSE(anyMarked());
    h.runFor(0.95);
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Red);
    EXPECT_TRUE(h.shown("DiceRed")) << "the rolled faces stay on display";
    h.runFor(0.1);
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Blue);
}

TEST_F(BoardTest, EntryThenTheOtherDieGoesToPawnsOnTheirWay) {
    start(kRedHuman);
    place(PawnType::Red, 0, 10);
    roll(5, 3);
    h.tap("RedPawn1");
    EXPECT_EQ(pawn(PawnType::Red, 1).CurrentTilePosition, 5);
    waitFor("dispatch");
    EXPECT_EQ(AppController::DiceRandomNumber, 0);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 3);
    EXPECT_TRUE(pawn(PawnType::Red, 0).TakeInput2);
    EXPECT_TRUE(pawn(PawnType::Red, 1).TakeInput2);
    EXPECT_FALSE(pawn(PawnType::Red, 2).TakeInput2) << "a yard pawn has no use for a 3";
}

} // namespace
