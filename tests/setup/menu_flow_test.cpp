/*
 * Drives the menus through the harness to check two things: which taps lead to an interstitial,
 * and how the chosen look and the empty seats show on the board. The advert tests wait out the gap
 * before a tap that matters, so a count that stays put means that nothing was asked for. The look
 * tests tap a control on the main menu, then read sprites and tints from the board, where the look
 * decides the sprite and the seat decides the tint.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "scenes/scene_list.hpp"
#include "setup/look_selection.hpp"
#include "support/counting_ads_sdk.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"

namespace {

/// The app from its splash, with an ads SDK that counts the interstitials shown. Each wait lets the
/// interstitial load and the 15 s between two interstitials pass, so a request that is made is shown.
class MenuAdverts : public ::testing::Test {
protected:
    MenuAdverts() {
        h.load(scenes::Splash);
        // Long enough for the splash to give way to the main menu, which the first test asserts.
        h.runFor(2.1);
        waitOutTheAdvertGap();
    }
    // One second more than the 15 s gap.
    void waitOutTheAdvertGap() { h.runFor(16); }
    int shown() const { return ads.counts().interstitialShows; }

    // Declared before the harness, so it is constructed first and destroyed last.
    CountingAdsSdk ads;
    Harness h;
};

TEST_F(MenuAdverts, TheFirstMainMenuTapAsksForNoAdvertAndEveryLaterOneDoes) {
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    h.tap("BtnPlay");
    EXPECT_EQ(h.engine().activeScene(), scenes::Seats);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(h.logged("Loaded 1"));

    h.pressBack();
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    waitOutTheAdvertGap();
    h.tap("BtnRules");
    EXPECT_EQ(h.engine().activeScene(), scenes::Rules);
    // The back press came after a full gap as well, so a count of 1 also shows that it asked for
    // no advert itself.
    EXPECT_EQ(shown(), 1);

    h.pressBack();
    waitOutTheAdvertGap();
    h.tap("BtnPlay");
    EXPECT_EQ(shown(), 2);
}

TEST_F(MenuAdverts, ABackButtonToTheMenuAsksForAnAdvertEveryTime) {
    for (int visit = 1; visit <= 2; ++visit) {
        h.load(scenes::Seats);
        waitOutTheAdvertGap();
        h.tap("BtnBack");
        EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
        // Already 1 on the first visit: the exemption of the first main menu tap does not extend
        // to this button.
        EXPECT_EQ(shown(), visit);
    }
}

TEST_F(MenuAdverts, TheSeatCheckNeverAsksForAnAdvert) {
    h.load(scenes::Seats);
    // A 3 leaves a seat empty, so this line-up has one player and is sent back through BtnChange.
    // The second, {1, 0, 3, 3}, has two and reaches the board.
    setup_walk::startMatch(h, {1, 3, 3, 3});
    h.runFor(2.6);
    h.tap("BtnChange");
    waitOutTheAdvertGap();
    setup_walk::startMatch(h, {1, 0, 3, 3});
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    EXPECT_EQ(shown(), 0);
}

class BoardLook : public ::testing::Test {
protected:
    BoardLook() { h.load(scenes::MainMenu); }

    // The mark is the control's first child, so these checks depend on the order of its children.
    bool marked(const char* control) const { return h.object(control).child(0).activeSelf(); }
    std::string sprite(const char* object) const {
        return h.anyObject(object)->get<platform::SpriteRenderer>()->sprite.path;
    }
    platform::Color tint(const char* object) const {
        return h.anyObject(object)->get<platform::SpriteRenderer>()->color;
    }

    Harness h;
};

TEST_F(BoardLook, TheTwoControlsChooseTheLookAndMoveTheMark) {
    EXPECT_TRUE(marked("BtnLook1"));
    EXPECT_FALSE(marked("BtnLook2"));
    h.tap("BtnLook2");
    EXPECT_TRUE(AppController::IsLook2);
    EXPECT_TRUE(marked("BtnLook2"));
    EXPECT_FALSE(marked("BtnLook1"));
    h.tap("BtnLook1");
    EXPECT_FALSE(AppController::IsLook2);
    EXPECT_TRUE(marked("BtnLook1"));
    EXPECT_FALSE(marked("BtnLook2"));
    EXPECT_EQ(sprite("BtnLook2"), "UI/Button") << "a look control keeps its own sprite";
}

TEST_F(BoardLook, TheSecondLookSwapsTheBoardsSpritesOnly) {
    h.tap("BtnLook2");
    // Loads the board directly, without the seat screen, so no seat has been emptied and the yards
    // stay white.
    h.load(scenes::Board);
    EXPECT_EQ(sprite("Background"), "Board/Background2");
    EXPECT_EQ(sprite("BoardCentre"), "Board/Centre2");
    EXPECT_EQ(sprite("RedYard"), "Yard2/Red");
    EXPECT_EQ(sprite("1"), "Cell/Track2");
    EXPECT_EQ(sprite("5"), "Cell/Start/Red") << "start cells have one look";
    EXPECT_EQ(sprite("GreenPawn2"), "Pawn2/Green");
    for (const char* yard : {"RedYard", "BlueYard", "YellowYard", "GreenYard"})
        EXPECT_EQ(tint(yard), platform::Color::white()) << "every seat is taken: " << yard;
}

TEST_F(BoardLook, EmptySeatsAreGreyOnTheBoardInEitherLook) {
    for (bool look2 : {false, true}) {
        SCOPED_TRACE(look2 ? "second look" : "first look");
        h.load(scenes::MainMenu);
        // Taps a control in both passes, so neither relies on the look that was set before it.
        h.tap(look2 ? "BtnLook2" : "BtnLook1");
        h.tap("BtnPlay");
        // Seats run Red, Blue, Yellow, Green: the 3s at the second and fourth places empty Blue
        // and Green, while 1 and 0 both count as taken.
        setup_walk::startMatch(h, {1, 3, 0, 3});
        ASSERT_EQ(h.engine().activeScene(), scenes::Board);
        EXPECT_EQ(tint("BlueYard"), LookSelection::kEmptySeatTint);
        EXPECT_EQ(tint("GreenYard"), LookSelection::kEmptySeatTint);
        EXPECT_EQ(tint("BlueIconPlate"), LookSelection::kEmptySeatTint);
        EXPECT_EQ(tint("RedYard"), platform::Color::white());
        EXPECT_EQ(tint("YellowYard"), platform::Color::white());
        EXPECT_EQ(sprite("RedYard"), look2 ? "Yard2/Red" : "Yard/Red");
    }
}

} // namespace
