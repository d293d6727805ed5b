#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/services/url_opener.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"

namespace {

using platform::Arrangement;
using platform::Vec3;

bool chooserShown(const Coin& pawn) { return pawn.gameObject().child(0).activeInHierarchy(); }

std::vector<Vec3> pawnPositions(const BoardTest& test) {
    std::vector<Vec3> out;
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < 4; ++i) out.push_back(test.pawn(colour, i).gameObject().position());
    return out;
}

bool insideDrawnArea(platform::Vec2 pixel) {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= static_cast<float>(platform::Screen::width) &&
           pixel.y <= static_cast<float>(platform::Screen::height);
}

using MatchResize = BoardTest;

// A person widens the window in the middle of a turn, with a pawn's chooser open, and then narrows it
// again while the pawn walks: the match goes on as if nothing happened, and every tap lands on what is
// drawn where it is now.
TEST_F(MatchResize, TheMatchKeepsItsStateAndPlaysOnThroughResizes) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 30);
    roll(4, 2);
    h.tap(pawnName(R, 0));
    ASSERT_TRUE(chooserShown(pawn(R, 0)));
    const std::vector<Vec3> before = pawnPositions(*this);
    const platform::Vec2 portraitDice = h.pixelOf("DiceRed");
    const platform::Vec2 portraitDie1 = h.pixelOf("Die1Button");

    h.resize(1280, 720);
    ASSERT_EQ(platform::Screen::arrangement(), Arrangement::Landscape);
    EXPECT_EQ(platform::Screen::width, 1280);
    EXPECT_EQ(pawnPositions(*this), before) << "pawns stay on their cells";
    EXPECT_TRUE(chooserShown(pawn(R, 0)));
    EXPECT_TRUE(pawn(R, 0).TakeInput && pawn(R, 0).TakeInput2);
    EXPECT_TRUE(pawn(R, 1).TakeInput && pawn(R, 1).TakeInput2);
    EXPECT_EQ(AppController::DiceRandomNumber, 4);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 2);
    EXPECT_EQ(Coin::CurrentTurn, R);
    EXPECT_TRUE(h.shown("DiceRed"));
    const platform::Vec2 landscapeDice = h.pixelOf("DiceRed");
    EXPECT_TRUE(insideDrawnArea(landscapeDice));
    EXPECT_GT(std::abs(landscapeDice.x - portraitDice.x) + std::abs(landscapeDice.y - portraitDice.y), 100)
        << "the dice moved beside the board";

    // Where the die-1 control was drawn before, a tap now meets nothing of the chooser.
    h.tapPixel(portraitDie1);
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, 10);
    ASSERT_EQ(eventCount("stop"), 0);

    // The control where it is drawn now moves the pawn; halfway through its walk the window narrows.
    h.tap(pawnName(R, 0));
    ASSERT_TRUE(chooserShown(pawn(R, 0)));
    h.tap("Die1Button");
    h.step(8);
    ASSERT_EQ(eventCount("stop"), 0) << "still walking";
    h.resize(450, 800);
    ASSERT_EQ(platform::Screen::arrangement(), Arrangement::Portrait);
    waitFor("stop");
    EXPECT_EQ(last("stop")["cell"], 14);
    EXPECT_EQ(pawn(R, 0).gameObject().position(), h.object("14").position());

    // The second die, chosen in portrait, then the computer's turn and Red's next roll in landscape.
    waitFor("dispatch");
    choose(R, 1, 2);
    waitFor("stop");
    EXPECT_EQ(last("stop")["cell"], 32);
    h.resize(1920, 1080);
    waitFor("turn"); // Blue, the computer
    waitFor("turn"); // Red again
    ASSERT_EQ(Coin::CurrentTurn, R);
    h.forceDice(6, 1);
    h.tapPixel(h.pixelOf("DiceRed"));
    waitFor("dispatch");
    EXPECT_EQ(last("roll")["d1"], 6);
    EXPECT_EQ(last("roll")["d2"], 1);
}

// The menus keep their state across a resize too: an open dialog stays open, now covering the whole
// wider view, and the buttons answer where they are drawn.
TEST(MenuResize, AnOpenDialogStaysOpenAndBlocksTheWholeWiderView) {
    Harness h;
    std::vector<std::string> opened;
    platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    h.load(scenes::MainMenu);
    h.tap("BtnQuit");
    ASSERT_TRUE(h.shown("QuitDialog"));
    const platform::Vec2 portraitRules = h.pixelOf("BtnRules");
    h.resize(1280, 720);
    EXPECT_TRUE(h.shown("QuitDialog"));
    // Two columns: the scene buttons on the left, the look and the round buttons on the right.
    EXPECT_LT(h.pixelOf("BtnRules").x, 640);
    EXPECT_GT(h.pixelOf("LookChoice").x, 640);
    EXPECT_GT(h.pixelOf("BtnMoreGames").x, 1280 * 0.9f);
    // The blocker covers the whole wider view: neither the more-games button at its right edge nor Rules react.
    h.tapPixel(h.pixelOf("BtnMoreGames"));
    h.tapPixel(h.pixelOf("BtnRules"));
    h.step(30);
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(h.shown("QuitDialog"));
    h.tap("BtnNo");
    h.step(30);
    ASSERT_FALSE(h.shown("QuitDialog"));
    h.tapPixel(portraitRules);
    h.step(5);
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu) << "nothing is drawn there now";
    h.tapPixel(h.pixelOf("BtnRules"));
    ASSERT_TRUE(h.runUntil([&] { return h.engine().activeScene() == scenes::Rules; }, 2));
    platform::setUrlOpener(nullptr);
}

} // namespace
