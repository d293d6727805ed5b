/*
 * Follows the passage between scenes and the dialogs met on the way: the splash delay, the back
 * key, the quit buttons and the opening animation of TerminateScene. The first tests run on the
 * game's real scenes, while the label and animation tests build tiny scenes so that positions,
 * scales and timing are known exactly. Time moves only when a test steps frames or runs seconds,
 * so the checks can sit just before and just after a change. TerminateScene::isRatus and
 * AppController::_isDialogue are shared flags that must agree with the dialog on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/gui.hpp"
#include "platform/services/app.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "shell/dialogs/text_label.hpp"
#include "shell/flow/terminate_scene.hpp"
#include "support/harness.hpp"

namespace {

// Checks at 1.95 and 2.05 seconds bracket the two-second delay, leaving 0.05 on each side for
// frame rounding.
TEST(Splash, LoadsTheMainMenuTwoSecondsAfterItStarts) {
    Harness h;
    h.load(scenes::Splash);
    h.runFor(1.95);
    EXPECT_EQ(h.engine().activeScene(), scenes::Splash);
    h.runFor(0.1);
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
    EXPECT_TRUE(h.shown("BtnPlay"));
}

TEST(SetupScreens, TheBackKeyLeavesForTheMainMenu) {
    for (int scene : {scenes::Seats, scenes::Rules}) {
        Harness h;
        h.load(scene);
        // FirstBootUp already reads 1 once either setup screen has loaded, before any key is
        // pressed.
        EXPECT_EQ(platform::preferences().GetInt("FirstBootUp"), 1);
        h.pressBack();
        EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu) << scene;
    }
}

// Every test starts on a freshly loaded main menu with no dialog open.
class MainMenuBackKey : public ::testing::Test {
protected:
    MainMenuBackKey() { h.load(scenes::MainMenu); }

    /// A back press, then the 20 frames in which the dialog it opened grows to full size.
    void pressBackAndSettle() {
        h.pressBack();
        h.step(20);
    }

    Harness h;
};

TEST_F(MainMenuBackKey, TwoPressesOpenAndCloseTheRateUsDialog) {
    h.pressBack();
    EXPECT_TRUE(h.shown("RateUsDialog"));
    EXPECT_FALSE(h.shown("QuitDialog"));
    EXPECT_TRUE(TerminateScene::isRatus);
    EXPECT_TRUE(AppController::_isDialogue);
    EXPECT_LT(h.object("RateUsDialog").localScale().x, 1) << "the dialog grows open";
    // Twenty frames finish the growth; the scale is then compared for exact equality, so it has to
    // end on 1 and not merely near it.
    h.step(20);
    EXPECT_EQ(h.object("RateUsDialog").localScale(), (platform::Vec3{1, 1, 1}));
    h.pressBack();
    EXPECT_FALSE(h.shown("RateUsDialog"));
    EXPECT_FALSE(TerminateScene::isRatus);
    EXPECT_FALSE(AppController::_isDialogue);
}

// The taps go to world points, as a finger would, and each point lies over a working menu control.
// An unchanged scene and an unchanged IsLook2 show that neither control was reached.
TEST_F(MainMenuBackKey, TheMenuControlsUnderTheOpenDialogDoNothing) {
    pressBackAndSettle();
    h.tapWorld({0, 5.5f});     // the play button, under the dialog's panel
    h.tapWorld({3.8f, -9.2f}); // the second look, under the dimmed layer beside the panel
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
    EXPECT_FALSE(AppController::IsLook2);
    EXPECT_TRUE(h.shown("RateUsDialog"));
}

TEST_F(MainMenuBackKey, WithRateUsSetItOffersTheQuitDialogAndItsQuestion) {
    // Set after the menu has loaded, so the choice between the two dialogs must be made when back
    // is pressed.
    platform::preferences().SetInt("RateUs", 1);
    pressBackAndSettle();
    EXPECT_TRUE(h.shown("QuitDialog"));
    EXPECT_FALSE(h.shown("RateUsDialog"));
    // With a single label on screen, index 0 is sure to be the dialog's question.
    ASSERT_EQ(platform::Gui::labels().size(), 1u);
    EXPECT_EQ(platform::Gui::labels()[0].text, "Are you sure you\nwant to quit?");
    h.tap("BtnNo");
    EXPECT_FALSE(h.shown("QuitDialog"));
    EXPECT_FALSE(TerminateScene::isRatus);
    EXPECT_FALSE(platform::App::quitRequested());
}

TEST_F(MainMenuBackKey, LaterClosesTheDialogOnlyWhileItIsShown) {
    pressBackAndSettle();
    h.tap("BtnLater");
    EXPECT_FALSE(h.shown("RateUsDialog"));
    EXPECT_FALSE(TerminateScene::isRatus);
    // Shows the dialog without the back key. isRatus must be true straight away, before another
    // frame runs, so it follows the object's visibility and not the way it was opened.
    h.anyObject("RateUsDialog")->SetActive(true);
    EXPECT_TRUE(TerminateScene::isRatus) << "shown by anything, the dialog says so";
    h.step();
    h.tap("BtnLater");
    EXPECT_FALSE(h.shown("RateUsDialog"));
}

TEST_F(MainMenuBackKey, TheQuitDialogsCancelActsWhenTheFingerGoesDown) {
    h.tap("BtnQuit");
    ASSERT_TRUE(h.shown("QuitDialog"));
    // The button's place is read while the dialog is still open, because the dialog is gone by the
    // time the finger lifts.
    const platform::Vec3 p = h.object("BtnNo").position();
    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(p);
    h.engine().input().touchDown(0, {screen.x, screen.y});
    // One frame with the finger still down is enough to close the dialog; the later release must
    // not open it again.
    h.step();
    EXPECT_FALSE(h.shown("QuitDialog"));
    h.engine().input().touchUp(0, {screen.x, screen.y});
    h.step();
    EXPECT_FALSE(h.shown("QuitDialog"));
}

TEST(QuitButtons, EachOneQuitsTheApp) {
    const struct {
        const char* name;
        int scene;
        // Brings the scene to the point where the button can be tapped. The lambdas capture
        // nothing, which lets them convert to plain function pointers.
        void (*open)(Harness&);
    } buttons[] = {
        {"BtnYes", scenes::MainMenu, [](Harness& h) { h.tap("BtnQuit"); }},
        {"BtnExit", scenes::MainMenu, [](Harness& h) { h.pressBack(); }},
        {"BtnExitYes", scenes::Board,
         [](Harness& h) {
             h.tap("BtnPause");
             h.tap("BtnExit");
         }},
    };
    for (const auto& b : buttons) {
        Harness h;
        h.load(b.scene);
        b.open(h);
        h.step(20);
        // Opening the dialog must not quit by itself, and a request left from the row before would
        // show up here too.
        EXPECT_FALSE(platform::App::quitRequested());
        h.tap(b.name);
        EXPECT_TRUE(platform::App::quitRequested()) << b.name << " on scene " << b.scene;
    }
}

// The label is laid out for 720 by 1280, and 1080 by 1920 is 1.5 times that. The left offset
// becomes 20 * 1.5 = 30, so x is 510, and the upward offset 5 * 1.5 = 7.5, so y is 952.5.
TEST(QuitLabel, ScalesItsFontAndOffsetsWithTheScreen) {
    Harness h;
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
    h.loadOwnScene([] {
        auto& label = platform::engine().CreateObject("Label");
        // The origin falls on the middle of the screen, 540 by 960, from which both offsets are
        // counted.
        label.setLocalPosition({0, 0, 0});
        label.addComponent<_text>();
    });
    ASSERT_EQ(platform::Gui::labels().size(), 1u);
    const platform::GuiLabel& drawn = platform::Gui::labels()[0];
    EXPECT_EQ(drawn.style.fontSize, 37) << "floor(37.5)";
    EXPECT_EQ(drawn.style.textColor, platform::Color::white());
    EXPECT_FLOAT_EQ(drawn.x, 540 - 30) << "20/720 of the width left of its object";
    EXPECT_FLOAT_EQ(drawn.y, 960 - 7.5f) << "5/1280 of the height above it, counted from the top";
}

/// A scene whose TerminateScene reveals the object "Reveal" on request, growing or sliding it open.
class TerminateOnRequest : public ::testing::Test {
protected:
    static void build() {
        auto& holder = platform::engine().CreateObject("Terminator");
        // The depth of 3 and the z scale of 2 are unusual on purpose of the checks: they let the
        // tests tell that the revealed object takes these values from the terminator.
        holder.setLocalPosition({0, 0, 3});
        holder.setLocalScale({1, 1, 2});
        auto& terminate = holder.addComponent<TerminateScene>();
        terminate.GameType = TerminateScene::Gametype::vertical;
        terminate.TerminationMethod = TerminateScene::TerminateMethod::DilogBox;
        terminate.dialogBox = &platform::engine().CreateObject("Reveal");
    }
    TerminateScene& terminate() { return h.component<TerminateScene>("Terminator"); }

    Harness h;
};

TEST_F(TerminateOnRequest, TheDefaultOpeningGrowsTheDialogFromNothingInTwentyFrames) {
    h.loadOwnScene(build);
    EXPECT_FALSE(h.shown("Reveal")) << "hidden at start";
    terminate().Terminate();
    // Still hidden at 1.45 seconds and shown within the next 0.1, so the default wait is about 1.5
    // seconds.
    h.runFor(1.45);
    EXPECT_FALSE(h.shown("Reveal"));
    ASSERT_TRUE(h.runUntil([this] { return h.shown("Reveal"); }, 0.1));
    platform::SceneObject& reveal = h.object("Reveal");
    EXPECT_EQ(reveal.localScale(), (platform::Vec3{0, 0, 0}));
    // Each frame adds a twentieth: 19 / 20 = 0.95, and the twentieth frame completes the scale and
    // ends the animation.
    h.step(19);
    EXPECT_FLOAT_EQ(reveal.localScale().x, 0.95f);
    h.step();
    EXPECT_EQ(reveal.localScale(), (platform::Vec3{1, 1, 2})) << "z comes from the terminator's own scale";
    EXPECT_FALSE(terminate().activationAnimating);
}

TEST_F(TerminateOnRequest, ACustomOpeningSlidesFromItsStartToItsEnd) {
    h.loadOwnScene(build);
    TerminateScene& t = terminate();
    t.animationType = TerminateScene::AnimationType::Customize;
    t.animationBaseOn = TerminateScene::AnimationBase::position;
    t.startPosition = {-10, 4, 0};
    t.EndPosition = {2, 4, 0};
    // No wait, so the object is already showing two frames after the request.
    t.ActivationTime = 0;
    // The static call reaches the scene's current instance, so the fields set above through t are
    // the ones it uses.
    TerminateScene::TerminateStatic();
    h.step(2);
    ASSERT_TRUE(h.shown("Reveal"));
    h.step(20);
    // x and y come from EndPosition, but z is the terminator's 3 and not the 0 given there.
    EXPECT_EQ(h.object("Reveal").position(), (platform::Vec3{2, 4, 3}));
}

// Leaving the scene clears instance, and a request made afterwards must do nothing. Two seconds
// outlast the default wait of about 1.5, so a delayed effect would still be caught.
TEST_F(TerminateOnRequest, OnceItsSceneIsGoneTheStaticRequestDoesNothing) {
    h.loadOwnScene(build);
    h.load(scenes::Rules);
    EXPECT_EQ(TerminateScene::instance, nullptr);
    TerminateScene::TerminateStatic();
    h.runFor(2);
    EXPECT_EQ(h.engine().activeScene(), scenes::Rules);
}

} // namespace
