/*
 * Walks pawns onto their goal and checks what follows: fireworks, the rating message, ribbons, the
 * final standings and the end of the turns. Most tests leave a colour one pawn two cells short, so
 * a 2 on die 1 finishes it while the 6 on die 2 would overrun. A person's move is made with roll
 * and choose; a computer only gets its dice forced and plays by itself. The tests then wait for
 * the events in the order the match raises them.
 */
#include <string>
#include <string_view>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/messages.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/log.hpp"
#include "support/board_fixture.hpp"

namespace {

/// Stands in for the rate-us receiver on the main camera: counts the "DB" messages.
class DbProbe : public platform::Component {
public:
    int received = 0;
    void DB() { ++received; }
    // Messages arrive by name and are looked up in this table, so a further message needs a row
    // here as well as a method.
    bool answer(std::string_view name) override {
        static constexpr platform::Message<DbProbe> table[] = {{"DB", &DbProbe::DB}};
        return platform::answerFrom(*this, table, name);
    }
};

class HomeArrival : public BoardTest {
protected:
    /// Puts pawn 0 of `colour` two cells short of its goal and the other three on it.
    void lastPawnOut(PawnType colour) {
        // The goal differs by colour and is read from the pawn, so the board must be started
        // first. For Red it is 76, which puts pawn 0 on 74.
        const int goal = pawn(colour, 0).FinalPosition;
        place(colour, 0, goal - 2);
        for (int i = 1; i < 4; ++i) place(colour, i, goal);
    }
    /// What a finish ribbon says.
    std::string ribbon(std::string_view name) const {
        return h.object(name).findChild("Place")->get<platform::TextElement>()->text;
    }
    // Looks at all four ribbons, so a test can state that no colour at all was announced.
    bool anyAnnouncement() const {
        return h.shown("RedWins") || h.shown("BlueWins") || h.shown("YellowWins") || h.shown("GreenWins");
    }
};

TEST_F(HomeArrival, TheFirstPawnHomeCelebratesAndAsksForARating) {
    start({U, C, N, N});
    // Added after the start, when the board's camera exists, and before the move that sends the
    // message.
    auto& probe = platform::Camera::main()->gameObject().addComponent<DbProbe>();
    place(R, 0, 74);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("stop");
    const Coin& home = pawn(R, 0);
    EXPECT_TRUE(h.logged("Reached Home"));
    EXPECT_TRUE(home.FireWorks->activeInHierarchy());
    EXPECT_EQ(probe.received, 1);
    EXPECT_FALSE(home.gameObject().get<platform::TapTarget>()->enabled()) << "a pawn on its goal is never tapped again";
    EXPECT_EQ(last("bonus")["value"], 10) << "the homecoming flag was raised and consumed";
    EXPECT_FALSE(AppController::isRedCleared);
    // Red still has three pawns in the yard, so it has not finished and the count stays at zero.
    EXPECT_EQ(AppController::playersLeft, 0);
    EXPECT_FALSE(anyAnnouncement());
    h.runFor(1.6);
    EXPECT_FALSE(home.FireWorks->activeInHierarchy());
}

TEST_F(HomeArrival, OnlyAPersonsHomecomingAsksForARating) {
    for (const PlayerState red : {U, C}) {
        SCOPED_TRACE(red == U ? "person" : "computer");
        // Otherwise the line logged in the first round could satisfy the check in the second.
        platform::clearDebugLog();
        start({red, U, N, N});
        auto& probe = platform::Camera::main()->gameObject().addComponent<DbProbe>();
        place(R, 0, 74);
        roll(2, 6);
        // The computer chooses its die itself; the person has to tap.
        if (red == U) choose(R, 0, 1);
        waitFor("stop");
        ASSERT_TRUE(h.logged("Reached Home"));
        EXPECT_EQ(probe.received, red == U ? 1 : 0);
    }
}

// One seating in which Red finishes first, and whether that ends the match.
struct FinishCase {
    const char* name;
    Seats seats;
    bool over;
};

// Lets GoogleTest print the case by its name instead of as raw bytes.
void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

// Red's finish ends the match when only one other seat is taken or when no other person is
// playing. With a second person at the table it goes on.
const FinishCase kFinishes[] = {
    {"TwoSeatsTheFirstToFinishEndsTheMatch", {U, C, N, N}, true},
    {"TheOnlyHumanFinishingEndsTheMatchAtOnce", {U, C, C, N}, true},
    {"WithAnotherHumanPlayingTheMatchGoesOn", {U, U, C, C}, false},
};

// Takes the helpers from HomeArrival and the seating from the parameter.
class Finish : public HomeArrival, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(Finish, TheLastPawnHomeFinishesItsColour) {
    start(GetParam().seats);
    lastPawnOut(R);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("stop");
    EXPECT_TRUE(AppController::isRedCleared);
    // The count goes up as colours finish: zero before, one after Red.
    EXPECT_EQ(AppController::playersLeft, 1);
    EXPECT_EQ(last("finish")["colour"], "Red");
    EXPECT_EQ(AppController::IsGameOver, GetParam().over);
    // The dialog and the ribbon exclude each other: a colour whose finish ends the match goes
    // straight to the dialog.
    EXPECT_EQ(h.shown("GameOverDialogue"), GetParam().over);
    EXPECT_EQ(h.shown("RedWins"), !GetParam().over) << "the colour that ends the match gets no announcement";
    EXPECT_EQ(eventCount("over"), GetParam().over ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Seats, Finish, ::testing::ValuesIn(kFinishes),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return info.param.name; });

TEST_F(HomeArrival, AComputerFinishingFirstIsAnnouncedWhileAHumanPlaysOn) {
    start({C, U, C, N});
    lastPawnOut(R);
    // Forced before the computer rolls, so that its own roll brings the 2 that finishes Red.
    h.forceDice(2, 6);
    waitFor("finish", 1, 10);
    EXPECT_TRUE(h.shown("RedWins"));
    EXPECT_FALSE(AppController::IsGameOver);
    // The turn must pass over to Blue, since the match is still running.
    waitFor("turn");
    EXPECT_EQ(Coin::CurrentTurn, B);
}

TEST_F(HomeArrival, EachFinishRibbonNamesItsColoursPlace) {
    start({C, C, U, C});
    lastPawnOut(R);
    lastPawnOut(B);
    h.forceDice(2, 6);
    waitFor("finish", 1, 10);
    ASSERT_TRUE(h.shown("RedWins"));
    EXPECT_EQ(ribbon("RedWins"), "Red: 1st");
    waitFor("turn");
    // The next forced dice are meant for Blue, so the test stops here if the turn went elsewhere.
    ASSERT_EQ(Coin::CurrentTurn, B);
    // Blue makes a roll of its own, so the dice are forced once more.
    h.forceDice(2, 6);
    waitFor("finish", 1, 10);
    ASSERT_FALSE(AppController::IsGameOver) << "the person plays on";
    EXPECT_EQ(ribbon("BlueWins"), "Blue: 2nd");
    EXPECT_EQ(ribbon("RedWins"), "Red: 1st") << "beside the first one";
}

// Red, a computer, finishes first; Blue, the person, finishes second and ends the match. Yellow
// has not finished and takes the place left over, while the empty Green seat gets no row.
TEST_F(HomeArrival, TheEndOfMatchDialogPlacesEveryColourAndMarksThePerson) {
    start({C, U, C, N});
    lastPawnOut(R);
    h.forceDice(2, 6);
    waitFor("finish", 1, 10);
    waitFor("turn");
    ASSERT_EQ(Coin::CurrentTurn, B);
    lastPawnOut(B);
    roll(2, 6);
    choose(B, 0, 1);
    waitFor("over");
    ASSERT_TRUE(h.shown("GameOverDialogue"));
    const char* expected[] = {"1st: Red", "2nd: Blue  (You)", "3rd: Yellow"};
    // Rows are numbered from zero, so Standing0 holds the first place.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(h.component<platform::TextElement>("Standing" + std::to_string(i)).text, expected[i]);
    EXPECT_FALSE(h.shown("Standing3")) << "an unused row is hidden";
}

TEST_F(HomeArrival, ColoursStillPlayingAtTheEndArePlacedByHowFarOnTheyAre) {
    // The person finishes first against three computers, which ends the match: Yellow has a pawn home,
    // Green a pawn far along its track, Blue one just out, so they place Yellow, Green, Blue.
    start({U, C, C, C});
    place(Y, 0, pawn(Y, 0).FinalPosition);
    place(G, 0, 60 + 30 - 68); // 34 cells on from Green's start, 56
    // Blue's cell number is higher than Green's 22, yet Blue places lower: what counts is the way
    // covered from a colour's own start, not the number of the cell.
    place(B, 0, 23);
    lastPawnOut(R);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("over");
    const char* expected[] = {"1st: Red  (You)", "2nd: Yellow", "3rd: Green", "4th: Blue"};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(h.component<platform::TextElement>("Standing" + std::to_string(i)).text, expected[i]);
}

TEST_F(HomeArrival, OnceTheMatchIsOverTheBackKeyBringsTheEndBackNotAPause) {
    start({U, C, N, N});
    lastPawnOut(R);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("over");
    ASSERT_TRUE(h.shown("GameOverDialogue"));
    // Two rounds show that closing and reopening can be repeated and leaves nothing behind that
    // would bring up the pause dialog.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.pressBack();
        // Closing may take some frames, so the test waits for it instead of looking at once.
        ASSERT_TRUE(h.runUntil([&] { return !h.shown("GameOverDialogue"); }, 2)) << "the back key closes it";
        EXPECT_TRUE(h.shown("MatchOverBar"));
        h.pressBack();
        h.step(2);
        EXPECT_TRUE(h.shown("GameOverDialogue")) << "and opens it again";
        EXPECT_FALSE(h.shown("PauseDialog")) << "there is nothing to resume";
    }
}

TEST_F(HomeArrival, AfterTheMatchEndsTheBonusIsStillDispatchedAndThenTheTurnsStop) {
    start({U, C, N, N});
    lastPawnOut(R);
    roll(2, 6);
    choose(R, 0, 1);
    waitFor("over");
    waitFor("dispatch"); // the homecoming bonus, which nobody can use
    // Time enough for another turn to begin if one were coming. The single turn counted is the
    // opening one, so Blue was never given the dice.
    h.runFor(3);
    EXPECT_EQ(eventCount("turn"), 1) << "the turn cycle has stopped";
    EXPECT_FALSE(anyMarked());
    EXPECT_TRUE(h.shown("GameOverDialogue"));
}

} // namespace
