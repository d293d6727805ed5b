/*
 * Plays through the shell from splash to board: theme and sound switches, back-key dialogs, the
 * rules screen's gear, board music, adverts and the rate prompt. Taps and messages go in through
 * the harness, and results come back as sprite paths, flags, preferences, log lines and recorded
 * audio. Several tests load a second scene in the same harness, because choices made on one screen
 * must carry over to the next. The recorded plays let the music tests tell a muted track from one
 * that stopped or started again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/log.hpp"
#include "platform/services/offline_ads.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads/ads_controller.hpp"
#include "shell/ads/ads_settings.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/theme/ui_skin_color.hpp"

namespace {

using ::testing::ElementsAre;

class ShellPlacementTest : public ShellTest {
protected:
    std::string shows(std::string_view name) { return h.component<platform::SpriteRenderer>(name).sprite.path; }
    // Works for buttons that have a Plate child; the rules screen's gear has none, so its tint is
    // read from the button itself.
    platform::Color plateOf(std::string_view name) {
        return h.object(name).findChild("Plate")->get<platform::SpriteRenderer>()->color;
    }
    /// What the board's music button has played, in order.
    std::vector<platform::RecordingAudioOutput::Played> boardMusic() {
        std::vector<platform::RecordingAudioOutput::Played> plays;
        // Filtering by owner leaves out the menu's music, which plays the same clip from BtnMusic.
        // The result is a copy, so the tests call this again after a tap to see a changed muted
        // flag.
        std::ranges::copy_if(h.audio().played(), std::back_inserter(plays),
                             [](const auto& p) { return p.owner == "BtnBoardMusic"; });
        return plays;
    }
};

TEST_F(ShellPlacementTest, TheMainMenusShellButtonsWork) {
    h.load(scenes::MainMenu);
    EXPECT_EQ(shows("Background"), "Textures/Theme/0_bg");
    EXPECT_EQ(plateOf("BtnTheme"), *UiSkinColor::ThemeColor(0));
    EXPECT_EQ(plateOf("BtnMoreGames"), *UiSkinColor::ThemeColor(0));

    h.tap("BtnTheme");
    EXPECT_EQ(prefs().GetInt("Theme"), 1);
    EXPECT_EQ(shows("Background"), "Textures/Theme/1_bg");
    // The sound button was not the one tapped, so its new plate colour proves that the theme
    // reaches the other buttons too.
    EXPECT_EQ(plateOf("BtnSound"), *UiSkinColor::ThemeColor(1));

    EXPECT_TRUE(h.component<platform::AudioSource>("BtnMusic").isPlaying());
    EXPECT_EQ(h.component<platform::AudioSource>("BtnMusic").clip, "Music/Background");
    h.tap("BtnMusic");
    // Mind the names: BtnMusic governs isSound, and BtnSound governs isMusic.
    EXPECT_FALSE(AppController::isSound);
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/Off");

    h.tap("BtnSound");
    EXPECT_FALSE(AppController::isMusic);
    EXPECT_EQ(shows("BtnSound"), "Icon/Sound/Off");

    h.tap("BtnRate");
    h.tap("BtnMoreGames");
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix",
                                    "https://play.google.com/store/apps/developer?id=Orvandel"));
}

TEST_F(ShellPlacementTest, WhileTheBackKeyDialogIsOpenTheSwitchesStayAsTheyAre) {
    h.load(scenes::MainMenu);
    h.pressBack();
    ASSERT_TRUE(h.shown("RateUsDialog"));
    h.tap("BtnSound"); // under the dialog's dimmed backdrop
    EXPECT_TRUE(AppController::isMusic);
    // Nothing may be saved either; a key present with the old value would still mean that the
    // covered button had reacted.
    EXPECT_FALSE(prefs().HasKey("GAME_MUSIC"));
}

TEST_F(ShellPlacementTest, TheSetupScreensShowTheStoredTheme) {
    prefs().SetInt("Theme", 3);
    for (int scene : {scenes::Seats, scenes::Rules}) {
        SCOPED_TRACE(scene);
        h.load(scene);
        EXPECT_EQ(shows("Background"), "Textures/Theme/3_bg");
    }
    // Loaded last, with theme 3 still in the preferences, to show that the splash does not follow
    // it.
    h.load(scenes::Splash);
    EXPECT_EQ(shows("Background"), "Splash/Background") << "the splash keeps its own picture";
}

TEST_F(ShellPlacementTest, TheRulesScreensGearShowsItsPressedLookOnlyInTheFrameOfATap) {
    h.load(scenes::Rules);
    EXPECT_EQ(shows("BtnSettings"), "Icon/Settings");
    // It leads nowhere, so nothing about it says "button": no plate like the back button's, only a faint mark.
    EXPECT_EQ(h.object("BtnSettings").findChild("Plate"), nullptr);
    EXPECT_LT(h.object("BtnSettings").get<platform::SpriteRenderer>()->color.a, 0.5f);

    // The touch is sent by hand instead of through h.tap, because the test has to look at the
    // frames between finger down and finger up.
    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(h.object("BtnSettings").position());
    h.engine().input().touchDown(0, {screen.x, screen.y});
    h.step();
    EXPECT_EQ(shows("BtnSettings"), "Icon/SettingsPressed");
    // The finger has not moved or lifted, yet the look is back to normal: the pressed picture
    // belongs to the frame in which the touch begins, not to the hold.
    h.step(); // still held
    EXPECT_EQ(shows("BtnSettings"), "Icon/Settings");
    h.engine().input().touchUp(0, {screen.x, screen.y});
    h.step();
    EXPECT_EQ(shows("BtnSettings"), "Icon/Settings");
    // A rule's object is still shown, so the tap did not leave the screen.
    EXPECT_TRUE(h.shown("SixBringsCoinOut")) << "the gear leads nowhere";
}

TEST_F(ShellPlacementTest, OnlyTheRulesScreenWritesTheGearsLogLine) {
    for (int scene : {scenes::Splash, scenes::MainMenu, scenes::Seats, scenes::Board}) {
        SCOPED_TRACE(scene);
        h.load(scene);
        // Cleared after the load, so that lines written by loading or by the previous scene do not
        // count.
        platform::clearDebugLog();
        h.step(3);
        EXPECT_FALSE(h.logged("abc"));
    }
    h.load(scenes::Rules);
    platform::clearDebugLog();
    // One frame is enough for the line to appear here, while the other scenes had three frames to
    // stay silent.
    h.step();
    EXPECT_TRUE(h.logged("abc"));
}

TEST_F(ShellPlacementTest, TheBoardsMusicButtonMutesAndUnmutesTheBoardsOwnMusic) {
    h.load(scenes::Board);
    // An assertion that stops the test, since the lines below index the first entry.
    ASSERT_EQ(boardMusic().size(), 1u);
    EXPECT_EQ(boardMusic()[0].clip, "Music/Background");
    EXPECT_TRUE(boardMusic()[0].loop);
    EXPECT_FALSE(boardMusic()[0].muted);
    EXPECT_EQ(shows("BtnBoardMusic"), "Icon/Music/On");

    h.tap("BtnBoardMusic");
    // The entry recorded at the start changes its muted flag in place; muting does not add a new
    // play.
    EXPECT_TRUE(boardMusic()[0].muted);
    EXPECT_EQ(shows("BtnBoardMusic"), "Icon/Music/Off");
    EXPECT_TRUE(AppController::isSound) << "the menu's music switch keeps its choice";

    h.tap("BtnBoardMusic");
    EXPECT_FALSE(boardMusic()[0].muted);
    EXPECT_EQ(shows("BtnBoardMusic"), "Icon/Music/On");
    EXPECT_EQ(boardMusic().size(), 1u) << "the music went on, it did not start again";
    EXPECT_FALSE(h.shown("PauseDialog")) << "the pause button beside it stayed untouched";
}

TEST_F(ShellPlacementTest, WithTheMenusMusicSwitchedOffTheBoardHasNoMusicAndNoMusicButton) {
    h.load(scenes::MainMenu);
    h.tap("BtnMusic");
    ASSERT_FALSE(AppController::isSound);
    h.load(scenes::Board);
    // A full second gives music that starts late the chance to show up before the list is expected
    // to be empty.
    h.runFor(1);
    EXPECT_TRUE(boardMusic().empty());
    EXPECT_FALSE(h.shown("BtnBoardMusic"));

    h.load(scenes::MainMenu);
    h.tap("BtnMusic");
    h.load(scenes::Board);
    // The record was still empty after the first board, so this single play belongs to the second
    // one.
    EXPECT_EQ(boardMusic().size(), 1u) << "switched on again, the next board plays";
}

TEST_F(ShellPlacementTest, TheSplashStartsTheAdvertsThatThenLastTheWholeRun) {
    // The SDK has to be in place before the splash loads and starts the adverts; it gets the
    // offline part of default-built settings.
    platform::installAdsSdk(std::make_unique<platform::OfflineAdsSdk>(AdsSettings{}.offline));
    h.load(scenes::Splash);
    ASSERT_NE(AdsController::instance, nullptr);
    EXPECT_EQ(platform::Screen::orientation, platform::Screen::Orientation::Portrait);
    EXPECT_FLOAT_EQ(platform::Camera::main()->aspect, 0.5625f);

    h.runFor(2.5); // the splash has loaded the main menu
    ASSERT_TRUE(h.shown("BtnPlay"));
    // The controller is reached through its static instance after the menu has replaced the
    // splash, so it must outlive the scene that created it.
    EXPECT_EQ(AdsController::instance->bannerState, AdLoadState::Showing);
    EXPECT_EQ(h.drawnCount("Ads/Banner"), 1);

    // The banner strip along the bottom leaves the menu's lowest row of buttons free.
    h.tap("BtnTheme");
    // The theme moves on from 0 only if the tap reached the button, so the banner does not cover
    // it.
    EXPECT_EQ(prefs().GetInt("Theme"), 1);
}

TEST_F(ShellPlacementTest, ADBDuringAMatchShowsTheRatePromptWhichBlocksTheBoardUntilClosed) {
    h.load(scenes::Board);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    h.step();
    ASSERT_TRUE(h.shown("RateUsGamePlay"));
    EXPECT_TRUE(AppController::_isDialogue);
    h.tap("BtnLaterGamePlay");
    EXPECT_FALSE(h.shown("RateUsGamePlay"));
    EXPECT_FALSE(AppController::_isDialogue);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    EXPECT_FALSE(h.shown("RateUsGamePlay")) << "Later keeps it away for the rest of the match";

    // Loading the board again begins a new match, where the earlier Later no longer counts and the
    // prompt may appear once more.
    h.load(scenes::Board);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    h.step();
    h.tap("BtnRateGamePlay");
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix"));
    EXPECT_FALSE(h.shown("RateUsGamePlay")) << "rating closes the prompt";
    EXPECT_FALSE(AppController::_isDialogue);
    // This stored value outlives the board and is what turns the menu's back key from the rate
    // dialog to the quit dialog below.
    EXPECT_EQ(prefs().GetInt("RateUs"), 1);

    h.load(scenes::MainMenu);
    h.pressBack();
    EXPECT_TRUE(h.shown("QuitDialog")) << "once rated, back on the menu asks to quit";
    EXPECT_FALSE(h.shown("RateUsDialog"));
}

} // namespace
