/*
 * Checks how backgrounds, tinted elements and the theme button follow the "Theme" preference.
 * loadMenu builds a menu in which both backgrounds read the theme when the scene starts, while a
 * tap on the button repaints just the tagged one and the accents. Tests therefore either tap and
 * look at once, or write the preference and load again. The last two leave that menu aside and
 * check the game's own screens and the art book.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art_book.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "scenes/scene_list.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/theme/back_ground_theme.hpp"
#include "shell/theme/btn_theme_click.hpp"
#include "shell/theme/config.hpp"
#include "shell/theme/ui_skin_color.hpp"

namespace {

using platform::Color;

// Differs from the accent of each theme in the cycle, so a tint that was left alone can be told
// from one that was applied.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// A menu with the theme button, the tagged background, a second background that is not tagged, and an
/// accent-coloured sprite and text.
class ThemeTest : public ShellTest {
protected:
    // The builder stays registered and runs again when a test reloads the scene, after this call
    // has returned, so the flag is captured by value.
    void loadMenu(bool isMainMenu = true) {
        loadTestScene([isMainMenu] {
            auto& engine = platform::engine();
            for (const char* name : {"Background", "Backdrop"}) {
                auto& background = engine.CreateObject(name);
                background.addComponent<platform::SpriteRenderer>(platform::Sprite{}, platform::Vec2{20, 36}, -10);
                background.addComponent<BackGroundTheme>();
            }
            // Tagging one of two otherwise equal backgrounds lets a test tell what a tap reaches
            // from what waits for a scene start.
            engine.Find("Background")->setTag("Background");

            auto& button = engine.CreateObject("BtnTheme");
            button.setLocalPosition({0, 5, 0});
            platform::TapTarget::box(button, {3, 3});
            button.addComponent<BtnThemeClick>().isMainMenu = isMainMenu;

            auto& accent = engine.CreateObject("Accent");
            auto& image = accent.addComponent<platform::SpriteRenderer>(platform::Sprite::load("UI/Button"),
                                                                        platform::Vec2{2, 1});
            image.color = kGrey;
            // One UiSkinColor gets an image and the other a text, so both ways of tinting are
            // covered. The pointer refers to a component on the same object.
            accent.addComponent<UiSkinColor>().Img = &image;

            auto& label = engine.CreateObject("Label");
            auto& text = label.addComponent<platform::TextElement>("Play", 1.0f, kGrey);
            label.addComponent<UiSkinColor>().Txt = &text;
        });
    }

    std::string background(const char* name) { return h.component<platform::SpriteRenderer>(name).sprite.path; }
    Color accent() { return h.component<platform::SpriteRenderer>("Accent").color; }
    Color label() { return h.component<platform::TextElement>("Label").color; }
};

// EXPECT_FLOAT_EQ tolerates the last few bits of rounding, which fractions such as 54 / 255 need.
void expectColour(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(ThemeTest, FirstLaunchShowsThemeZeroWithTheBlueAccent) {
    loadMenu();
    EXPECT_EQ(background("Background"), "Textures/Theme/0_bg");
    EXPECT_EQ(background("Backdrop"), "Textures/Theme/0_bg");
    expectColour(accent(), {54 / 255.0f, 111 / 255.0f, 253 / 255.0f, 1});
    expectColour(label(), {54 / 255.0f, 111 / 255.0f, 253 / 255.0f, 1});
    EXPECT_FALSE(prefs().HasKey("Theme")) << "reading the theme writes nothing";
}

TEST_F(ThemeTest, TheButtonCyclesZeroOneTwoThreeZeroWithEachThemesAccent) {
    struct Step {
        int theme;
        Color colour;
    };
    // Rows hold the state after a tap. The missing preference counts as theme 0, so the first tap
    // gives 1 and the fourth comes back to 0. In the third row 0.92156863 is 235/255 and
    // 0.015686275 is 4/255.
    const Step cycle[] = {
        {1, {0, 207 / 255.0f, 0, 1}},
        {2, {1, 0, 0, 1}},
        {3, {1, 0.92156863f, 0.015686275f, 1}},
        {0, {54 / 255.0f, 111 / 255.0f, 253 / 255.0f, 1}},
    };
    loadMenu();
    for (const Step& step : cycle) {
        SCOPED_TRACE(step.theme);
        h.tap("BtnTheme");
        EXPECT_EQ(prefs().GetInt("Theme"), step.theme);
        EXPECT_EQ(background("Background"), "Textures/Theme/" + std::to_string(step.theme) + "_bg");
        EXPECT_EQ(background("Backdrop"), "Textures/Theme/0_bg")
            << "an untagged background waits for its scene to start";
        expectColour(accent(), step.colour);
        expectColour(label(), step.colour);
    }
}

// The background still shows theme 0 because it reads the theme by itself at scene start; the
// button is what isMainMenu holds back.
TEST_F(ThemeTest, OutsideTheMainMenuTheButtonDoesNothing) {
    loadMenu(/*isMainMenu=*/false);
    h.tap("BtnTheme");
    EXPECT_FALSE(prefs().HasKey("Theme"));
    EXPECT_EQ(background("Background"), "Textures/Theme/0_bg");
}

// A number outside the cycle has a fallback picture but no accent, so the grey stays. From 7 the
// first tap stores 0, not 8, and the second stores 1; -2 goes the same way. The second pass
// overwrites that 1 before it loads again.
TEST_F(ThemeTest, AStoredThemeOutsideTheCycleShowsThemeZeroKeepsTintsAndRestartsTheCycle) {
    for (int stored : {7, -2}) {
        SCOPED_TRACE(stored);
        prefs().SetInt("Theme", stored);
        loadMenu();
        EXPECT_EQ(background("Background"), "Textures/Theme/0_bg");
        expectColour(accent(), kGrey);
        expectColour(label(), kGrey);
        h.tap("BtnTheme");
        EXPECT_EQ(prefs().GetInt("Theme"), 0);
        h.tap("BtnTheme");
        EXPECT_EQ(prefs().GetInt("Theme"), 1);
    }
}

TEST_F(ThemeTest, EveryBackgroundShowsTheStoredThemeWhenItsSceneStarts) {
    loadMenu();
    // Written past the button, so nothing on screen is told of the change until the scene is
    // loaded again.
    prefs().SetInt("Theme", 2);
    h.load(kTestScene); // the scene starts again: every background reads the theme
    EXPECT_EQ(background("Background"), "Textures/Theme/2_bg");
    EXPECT_EQ(background("Backdrop"), "Textures/Theme/2_bg");
    expectColour(accent(), {1, 0, 0, 1});
}

TEST_F(ThemeTest, EveryScreenIncludingTheBoardShowsTheThemesPictureBehindEverything) {
    // Theme 2 is used because a screen that ignored the preference and showed the default picture
    // would pass with 0.
    prefs().SetInt("Theme", 2);
    for (int scene : {scenes::MainMenu, scenes::Seats, scenes::Rules, scenes::Board}) {
        SCOPED_TRACE(scene);
        h.load(scene);
        const auto list = h.engine().drawList();
        // front() below needs a non-empty list. The first entry is the one drawn first, and so
        // lies behind the rest.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().sprite, "Textures/Theme/2_bg");
    }
}

TEST(ThemeBackgrounds, EveryThemeOfTheCycleHasItsPictureInTheArtBook) {
    const auto paths = art::ArtBook::shared().spritePaths();
    EXPECT_EQ(Config::ThemeDicList, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    // The list holds six names but the loop stops at kThemeCount, which must not exceed the list's
    // length because the index is not checked.
    for (int theme = 0; theme < Config::kThemeCount; ++theme) {
        const std::string path = Config::ThemeBackground(theme).path;
        EXPECT_EQ(path, "Textures/Theme/" + Config::ThemeDicList[static_cast<std::size_t>(theme)] + "_bg");
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
    }
}

} // namespace
