/*
 * Drives the menu, setup, splash and board scenes by taps, the back key and engine messages, then
 * checks what the shell around the match did. Results are read from sprite paths, plate tints,
 * stored preferences, AppController's static flags and the list of opened links. Preferences and
 * the adverts SDK are put in place before the scene that uses them loads.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "match/app_controller.hpp"
#include "platform/audio.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/offline_ads.hpp"
#include "platform/sprite_renderer.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads_controller.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/ui_skin_color.hpp"

namespace {

using ::testing::ElementsAre;

class ShellPlacementTest : public ShellTest {
protected:
    std::string shows(std::string_view name) { return h.component<platform::SpriteRenderer>(name).sprite.path; }
    // The theme tint sits on the Plate child, not on the button's own renderer, so the named
    // button must have such a child.
    platform::Color plateOf(std::string_view name) {
        return h.object(name).findChild("Plate")->get<platform::SpriteRenderer>()->color;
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
    // A button other than the tapped one is checked, to show that the whole menu is repainted at
    // once.
    EXPECT_EQ(plateOf("BtnSound"), *UiSkinColor::ThemeColor(1));

    EXPECT_TRUE(h.component<platform::AudioSource>("BtnMusic").isPlaying());
    EXPECT_EQ(h.component<platform::AudioSource>("BtnMusic").clip, "Music/Background");
    h.tap("BtnMusic");
    // The flags run crosswise to the button names: the music button clears isSound and the sound
    // button below clears isMusic.
    EXPECT_FALSE(AppController::isSound);
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/Off");

    h.tap("BtnSound");
    EXPECT_FALSE(AppController::isMusic);
    EXPECT_EQ(shows("BtnSound"), "Icon/Sound/Off");

    h.tap("BtnRate");
    h.tap("BtnMoreGames");
    // ElementsAre demands exactly these links in tap order, so an extra or repeated opening fails
    // too.
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix",
                                    "https://play.google.com/store/apps/developer?id=Orvandel"));
}

TEST_F(ShellPlacementTest, WhileTheBackKeyDialogIsOpenTheSwitchesStayAsTheyAre) {
    h.load(scenes::MainMenu);
    h.pressBack();
    ASSERT_TRUE(h.shown("RateUsDialog"));
    h.tap("BtnSound"); // under the dialog's dimmed backdrop
    EXPECT_TRUE(AppController::isMusic);
    // The missing key shows that the tap wrote nothing at all, which the flag alone could not tell
    // from a value saved as on.
    EXPECT_FALSE(prefs().HasKey("GAME_MUSIC"));
}

TEST_F(ShellPlacementTest, TheSetupScreensShowTheStoredTheme) {
    prefs().SetInt("Theme", 3);
    for (int scene : {scenes::Seats, scenes::Rules}) {
        SCOPED_TRACE(scene);
        h.load(scene);
        EXPECT_EQ(shows("Background"), "Textures/Theme/3_bg");
    }
    // Theme 3 is still stored here, so the splash is shown to disregard it.
    h.load(scenes::Splash);
    EXPECT_EQ(shows("Background"), "Splash/Background") << "the splash keeps its own picture";
}

TEST_F(ShellPlacementTest, TheSplashStartsTheAdvertsThatThenLastTheWholeRun) {
    // Installed before the load because the splash is what starts the adverts.
    platform::installAdsSdk(std::make_unique<platform::OfflineAdsSdk>());
    h.load(scenes::Splash);
    ASSERT_NE(AdsController::instance, nullptr);
    EXPECT_EQ(platform::Screen::orientation, platform::Screen::Orientation::Portrait);
    // 0.5625 is 9 / 16, the upright view.
    EXPECT_FLOAT_EQ(platform::Camera::main()->aspect, 0.5625f);

    h.runFor(2.5); // the splash has loaded the main menu
    ASSERT_TRUE(h.shown("BtnPlay"));
    EXPECT_EQ(AdsController::instance->bannerState, AdLoadState::Showing);
    // Exactly one banner: the change of scene neither dropped it nor added a second.
    EXPECT_EQ(h.drawnCount("Ads/Banner"), 1);

    // The banner strip along the bottom leaves the menu's lowest row of buttons free.
    h.tap("BtnTheme");
    EXPECT_EQ(prefs().GetInt("Theme"), 1);
}

TEST_F(ShellPlacementTest, ADBDuringAMatchShowsTheRatePromptWhichBlocksTheBoardUntilClosed) {
    h.load(scenes::Board);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    h.step();
    ASSERT_TRUE(h.shown("RateUsGamePlay"));
    // The flag follows the prompt: set while it is open, cleared once it closes.
    EXPECT_TRUE(AppController::_isDialogue);

    h.tap("BtnRateGamePlay");
    EXPECT_THAT(opened, ElementsAre("https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix"));
    EXPECT_TRUE(h.shown("RateUsGamePlay")) << "rating leaves the prompt open";
    h.tap("BtnLaterGamePlay");
    EXPECT_FALSE(h.shown("RateUsGamePlay"));
    EXPECT_FALSE(AppController::_isDialogue);

    // A stored 1 marks the game as rated, and from then on the same message brings up no prompt.
    prefs().SetInt("RateUs", 1);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    EXPECT_FALSE(h.shown("RateUsGamePlay"));
}

} // namespace
