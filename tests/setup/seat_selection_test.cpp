/*
 * Works the seat screen by taps and touches and checks that the seats, icons, captions and pawn
 * count chosen there reach the line-up and the board. The fixture loads the seat screen before
 * every test, and its helpers read what a seat button displays; the tests compare that with the
 * static state in UserSelection and AppController, which outlasts scene loads. A parameterised
 * part runs the start check over five mixes of seats. The numbers handed to setup_walk are steps
 * from a seat's present state, not raw taps on the six-step button.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "scenes/scene_list.hpp"
#include "setup/user_selection.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"

namespace {

using setup_walk::kSeatButtons;

// GoogleTest builds a new fixture for each test, so each one gets its own harness. The member h is
// constructed before the constructor body runs and is ready when the scene is loaded.
class SeatScreen : public ::testing::Test {
protected:
    SeatScreen() { h.load(scenes::Seats); }

    /// The sprite the seat button's icon display shows.
    std::string icon(const char* seat) const {
        return h.object(seat).findChild("Icon")->get<platform::SpriteRenderer>()->sprite.path;
    }
    /// Which of the seat button's six captions is shown; -1 when none or more than one is.
    int caption(const char* seat) const {
        // Here -1 means both "none seen yet" and "no single caption": a second visible caption
        // returns it at once, and a button without a visible caption leaves the loop with it.
        int shown = -1;
        for (int i = 0; i < 6; ++i) {
            if (!h.object(seat).findChild("Caption" + std::to_string(i))->activeSelf()) continue;
            if (shown != -1) return -1;
            shown = i;
        }
        return shown;
    }

    // Needs exactly one visible caption; with caption() at -1 it would look for a child named
    // "Caption-1".
    std::string captionText(const char* seat) const {
        return h.object(seat).findChild("Caption" + std::to_string(caption(seat)))->get<platform::TextElement>()->text;
    }

    Harness h;
};

TEST_F(SeatScreen, EverySeatStartsAsAComputerWithThePlayButtonHidden) {
    for (PlayerState* seat : {&UserSelection::RedPlayerState, &UserSelection::BluePlayerState,
                              &UserSelection::YellowPlayerState, &UserSelection::GreenPlayerState})
        EXPECT_EQ(*seat, PlayerState::Cpu);
    for (const char* seat : kSeatButtons) {
        EXPECT_EQ(icon(seat), "Icon/Computer") << seat;
        EXPECT_EQ(caption(seat), 0) << seat;
    }
    EXPECT_EQ(AppController::redUserIcon.path, "Icon/Computer");
    EXPECT_FALSE(h.shown("BtnPlay"));
}

// The computer's level is part of the cycle, so three of the six results are Cpu and differ only
// in level and caption. From Normal the taps give Hard, empty, a man, a woman, Easy, and Normal
// again.
TEST_F(SeatScreen, SixTapsRunASeatThroughEveryComputerLevelEmptyAPersonAndBack) {
    const struct {
        PlayerState state;
        CpuLevel level; // kept while the seat is not the computer's
        const char* icon;
        const char* caption;
    } after[] = {
        {PlayerState::Cpu, CpuLevel::Hard, "Icon/Computer", "Computer: Hard"},
        {PlayerState::None, CpuLevel::Hard, "Icon/Empty", "Empty"},
        {PlayerState::User, CpuLevel::Hard, "Icon/Male", "Player"},
        {PlayerState::User, CpuLevel::Hard, "Icon/Female", "Player"},
        {PlayerState::Cpu, CpuLevel::Easy, "Icon/Computer", "Computer: Easy"},
        {PlayerState::Cpu, CpuLevel::Normal, "Icon/Computer", "Computer: Normal"},
    };
    // Entry 0 is the result of the first tap, so the state the seat started from comes last, at
    // index 5.
    for (int tap = 0; tap < 6; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        h.tap("SeatYellow");
        EXPECT_EQ(UserSelection::YellowPlayerState, after[tap].state);
        EXPECT_EQ(AppController::LevelOf(PawnType::Yellow), after[tap].level);
        EXPECT_EQ(AppController::yellowUserIcon.path, after[tap].icon);
        EXPECT_EQ(icon("SeatYellow"), after[tap].icon) << "the display follows within the frame";
        // This check is fatal because captionText needs a single visible caption to find its
        // child.
        ASSERT_NE(caption("SeatYellow"), -1);
        EXPECT_EQ(captionText("SeatYellow"), after[tap].caption) << "under the icon";
    }
    EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::Cpu) << "other seats keep their state";
    EXPECT_EQ(icon("SeatRed"), "Icon/Computer");
}

// The touch is pressed and released by hand, not with tap, so that the checks can stand between
// the two: the seat has to react to the press, without waiting for the release.
TEST_F(SeatScreen, TheSeatIconChangesInTheFrameTheFingerTouches) {
    const platform::Vec3 seat = h.object("SeatRed").position();
    // A corner of the card, not its middle.
    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint({seat.x - 4.2f, seat.y + 2.9f, 0});
    h.engine().input().touchDown(0, {screen.x, screen.y});
    h.step();
    // The state is still Cpu because the first step only moves the level from Normal to Hard; the
    // caption is what proves that the press was taken.
    EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::Cpu);
    EXPECT_EQ(captionText("SeatRed"), "Computer: Hard") << "drawn in the frame of the touch";
    h.engine().input().touchUp(0, {screen.x, screen.y});
    h.step();
    // Steps over the empty seat, so that the next press lands on a man and changes state and icon
    // together.
    h.tap("SeatRed");
    h.engine().input().touchDown(0, {screen.x, screen.y});
    h.step();
    EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::User);
    EXPECT_EQ(icon("SeatRed"), "Icon/Male") << "drawn in the frame of the touch";
    h.engine().input().touchUp(0, {screen.x, screen.y});
    h.step();
}

TEST_F(SeatScreen, ThePlayButtonShowsFromTheFirstTapOnAnySeat) {
    // Thirty frames without a tap show that time alone does not bring the button up.
    h.step(30);
    EXPECT_FALSE(h.shown("BtnPlay"));
    h.tap("SeatGreen");
    EXPECT_TRUE(h.shown("BtnPlay"));
    h.tap("SeatGreen");
    EXPECT_TRUE(h.shown("BtnPlay"));
}

TEST_F(SeatScreen, ATapWhileADialogIsOpenChangesNeitherTheSeatNorItsCaption) {
    AppController::_isDialogue = true;
    h.tap("SeatBlue");
    EXPECT_EQ(UserSelection::BluePlayerState, PlayerState::Cpu);
    // The state could not betray a tap that was counted, since the first step goes from one
    // computer level to another and stays Cpu. The caption can.
    EXPECT_EQ(caption("SeatBlue"), 0);
    EXPECT_FALSE(h.shown("BtnPlay"));
    AppController::_isDialogue = false;
    h.tap("SeatBlue");
    EXPECT_EQ(AppController::LevelOf(PawnType::Blue), CpuLevel::Hard);
}

TEST_F(SeatScreen, TheLineUpShowsEachSeatAsChosen) {
    // From four computers this makes Red a man, leaves Blue a computer, empties Yellow and makes
    // Green a woman.
    setup_walk::chooseSeats(h, {1, 0, 3, 2});
    ASSERT_TRUE(h.shown("LineUp"));
    const struct {
        const char* seat;
        const char* shownIndicator;
    } rows[] = {{"Red", "User"}, {"Blue", "Cpu"}, {"Yellow", "None"}, {"Green", "User"}};
    // Four seats by three kinds gives twelve checks: a row must show its expected indicator and
    // also hide the other two.
    for (const auto& row : rows)
        for (const char* kind : {"User", "Cpu", "None"}) {
            const std::string name = std::string(row.seat) + kind;
            EXPECT_EQ(h.shown(name), std::string(kind) == row.shownIndicator) << name;
        }
    // One tap makes a man's seat, two a woman's; the line-up shows each with its own icon.
    EXPECT_EQ(h.object("RedUser").get<platform::SpriteRenderer>()->sprite.path, "Icon/Male");
    EXPECT_EQ(h.object("GreenUser").get<platform::SpriteRenderer>()->sprite.path, "Icon/Female");
}

/// A seat check: taps per seat, whether the match may start, and the player count it sets.
struct SeatCheck {
    const char* name;
    // Steps for Red, Blue, Yellow and Green in that order, from the computer each seat starts as:
    // 1 is a man, 2 a woman, 3 empty, and 4 a computer again.
    setup_walk::SeatTaps taps;
    bool passes;
    // Occupied seats, computers included. The count is expected even where the match is refused.
    int players;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SeatCheck; failures then print the case's name in place of its raw bytes.
void PrintTo(const SeatCheck& c, std::ostream* os) { *os << c.name; }

class SeatCheckTest : public SeatScreen, public ::testing::WithParamInterface<SeatCheck> {};

TEST_P(SeatCheckTest, StartsAMatchOnlyWithAHumanAndTwoOccupiedSeats) {
    const SeatCheck& check = GetParam();
    // Leftovers of an earlier match, planted so that the checks below can tell a reset from values
    // that were zero and false anyway. The reset is expected on a refused start too.
    AppController::playersLeft = 3;
    AppController::isRedCleared = AppController::isBlueCleared = true;
    setup_walk::startMatch(h, check.taps);

    EXPECT_EQ(AppController::numberOfPlayers, check.players);
    EXPECT_EQ(AppController::playersLeft, 0);
    EXPECT_FALSE(AppController::isRedCleared || AppController::isBlueCleared);
    if (check.passes) {
        EXPECT_TRUE(h.logged("Loaded 2"));
        EXPECT_EQ(h.engine().activeScene(), scenes::Board);
        return;
    }
    EXPECT_FALSE(h.logged("Loaded 2"));
    EXPECT_EQ(h.engine().activeScene(), scenes::Seats);
    EXPECT_TRUE(h.shown("Warning"));
    EXPECT_EQ(h.object("Users").get<platform::Animator>()->currentClip(), "Shake");
    // Brackets the 2.5 s from both sides: still shown after 2.3 s, gone after 2.6 s.
    h.runFor(2.3);
    EXPECT_TRUE(h.shown("Warning")) << "the warning stays for 2.5 s";
    h.runFor(0.3);
    EXPECT_FALSE(h.shown("Warning"));
    EXPECT_FALSE(AppController::_isDialogue);
    EXPECT_EQ(h.engine().activeScene(), scenes::Seats);
}

// Four computers fill every seat but lack a person, and a lone person lacks an opponent, so each
// refused case breaks one half of the rule. {1, 0, 3, 3} is the smallest mixed match: Red a man,
// Blue a computer, two seats empty. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Seats, SeatCheckTest,
                         ::testing::Values(SeatCheck{"FourComputers", {4, 0, 0, 0}, false, 4},
                                           SeatCheck{"OneLoneHuman", {1, 3, 3, 3}, false, 1},
                                           SeatCheck{"HumanAndComputer", {1, 0, 3, 3}, true, 2},
                                           SeatCheck{"TwoHumans", {2, 3, 1, 3}, true, 2},
                                           SeatCheck{"FourHumans", {1, 1, 2, 2}, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatScreen, AFailedCheckLetsThePlayerChangeTheSeatsAndStartAgain) {
    setup_walk::startMatch(h, {1, 3, 3, 3});
    // Outlasts the 2.5 s warning, so that Change is tapped with nothing lying over the line-up.
    h.runFor(2.6);
    h.tap("BtnChange");
    ASSERT_EQ(h.engine().activeScene(), scenes::Seats);
    EXPECT_FALSE(h.shown("LineUp"));
    EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::User) << "the seats stay as chosen";
    EXPECT_EQ(UserSelection::BluePlayerState, PlayerState::None);
    // The steps count from the seats as they stand now: Red stays a person, Blue goes one step
    // from empty to a computer, and the other two stay empty. That makes two players, one of them
    // human.
    setup_walk::startMatch(h, {0, 1, 0, 0}); // Blue back to a computer
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
}

// The back key closes what lies on top: the warning first, then the line-up, then the seat screen.
TEST_F(SeatScreen, TheBackKeyClosesTheWarningThenTheLineUpThenLeaves) {
    setup_walk::startMatch(h, {1, 3, 3, 3});
    ASSERT_TRUE(h.shown("Warning"));
    h.pressBack();
    EXPECT_FALSE(h.shown("Warning"));
    EXPECT_TRUE(h.shown("LineUp"));
    h.pressBack();
    EXPECT_FALSE(h.shown("LineUp"));
    ASSERT_EQ(h.engine().activeScene(), scenes::Seats);
    EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::User) << "the seats stay as chosen";
    h.pressBack();
    // Leaving the seat screen is given a second to finish, whereas the two closings above are
    // checked straight after the key.
    h.runFor(1);
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
}

TEST_F(SeatScreen, ComingBackAfterAMatchSeatsEveryButtonsSeatAsAComputer) {
    setup_walk::startMatch(h, {1, 3, 0, 3});
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    h.tap("BtnPause");
    h.tap("BtnHome");
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    EXPECT_EQ(UserSelection::BluePlayerState, PlayerState::None) << "the seats outlast the match";
    // Loading the seat screen again is what resets the seats; up to here Blue is still empty from
    // the match.
    h.tap("BtnPlay");
    ASSERT_EQ(h.engine().activeScene(), scenes::Seats);
    for (PlayerState* seat : {&UserSelection::RedPlayerState, &UserSelection::BluePlayerState,
                              &UserSelection::YellowPlayerState, &UserSelection::GreenPlayerState})
        EXPECT_EQ(*seat, PlayerState::Cpu);
}

TEST_F(SeatScreen, TheBoardShowsEachSeatsIconAsItStoodJustAfterTheBoardStarted) {
    setup_walk::startMatch(h, {1, 0, 3, 2});
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    auto shows = [this](const char* display) {
        return h.anyObject(display)->get<platform::SpriteRenderer>()->sprite.path;
    };
    EXPECT_EQ(shows("RedIcon"), "") << "not before 0.2 s";
    h.runFor(0.2);
    EXPECT_EQ(shows("RedIcon"), "Icon/Male");
    EXPECT_EQ(shows("BlueIcon"), "Icon/Computer");
    EXPECT_EQ(shows("YellowIcon"), "Icon/Empty");
    EXPECT_EQ(shows("GreenIcon"), "Icon/Female");
    // Changing the source after the board has taken its icon must have no effect, which shows that
    // the board does not keep reading redUserIcon.
    AppController::redUserIcon = platform::Sprite{"Icon/Computer"};
    h.step(5);
    EXPECT_EQ(shows("RedIcon"), "Icon/Male") << "the board shows the icon once";
}

TEST_F(SeatScreen, ThePawnCountChosenIsTheMatchs) {
    EXPECT_EQ(AppController::NumOfCoins, 4);
    auto ringDrawn = [this](const char* option) {
        return h.object(option).findChild("Ring")->get<platform::SpriteRenderer>()->enabled();
    };
    EXPECT_TRUE(ringDrawn("Coins4"));
    h.tap("Coins2");
    EXPECT_EQ(AppController::NumOfCoins, 2);
    EXPECT_TRUE(ringDrawn("Coins2"));
    // The ring has to leave the old choice, Coins4, as well as appear on the new one.
    for (const char* other : {"Coins1", "Coins3", "Coins4"}) EXPECT_FALSE(ringDrawn(other)) << other;
    setup_walk::startMatch(h, {1, 0, 3, 3});
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    EXPECT_EQ(AppController::NumOfCoins, 2);
    // Pawns are numbered from 0, so a count of two leaves RedPawn0 and RedPawn1 in play and
    // RedPawn2 is the first one hidden.
    EXPECT_TRUE(h.shown("RedPawn1"));
    EXPECT_FALSE(h.shown("RedPawn2")) << "the pawns beyond the count stay hidden";
}

} // namespace
