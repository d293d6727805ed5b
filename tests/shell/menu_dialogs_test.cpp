/*
 * Presses the main menu's buttons at chosen points and checks that the quit and rate-us dialogs
 * open, stay open, take their answers and shield the menu behind them. World points are turned
 * into screen points by the main camera and fed to the engine's input, with frames stepped between
 * press and release because the dialogs react frame by frame. The fixture loads the main menu
 * before each test, and several tests compare the shared flags of TerminateScene and AppController
 * with what is on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/app.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "shell/flow/terminate_scene.hpp"
#include "support/harness.hpp"

namespace {

using platform::Vec2;

/// The main menu as a person meets it: presses by finger or mouse at chosen world points.
class MenuDialogs : public ::testing::Test {
protected:
    // The scene has to be loaded first, since screen needs its main camera and corner its buttons.
    MenuDialogs() { h.load(scenes::MainMenu); }

    Vec2 screen(Vec2 world) const {
        const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    /// A press at `world` held for `heldFrames`, then released; by finger or by mouse.
    void press(Vec2 world, bool mouse, int heldFrames = 1) {
        platform::Input& input = h.engine().input();
        if (mouse) input.pointerDown(screen(world));
        else input.touchDown(0, screen(world));
        h.step(heldFrames);
        if (mouse) input.pointerUp(screen(world));
        else input.touchUp(0, screen(world));
        // One more frame lets the scene handle the release before the test looks at the result.
        h.step();
    }
    /// A point just inside a corner of the named button: `sx`, `sy` are -1 or 1.
    Vec2 corner(std::string_view name, float sx, float sy) const {
        // The size is the full width and height, so half of it reaches the edge and 0.1 less stays
        // inside. For a box 3 wide at x = 4, the right corner is at 4 + 1.5 - 0.1 = 5.4.
        const auto& target = *h.object(name).get<platform::TapTarget>();
        const platform::Vec3 p = h.object(name).position();
        return {p.x + sx * (target.size.x / 2 - 0.1f), p.y + sy * (target.size.y / 2 - 0.1f)};
    }

    Harness h;
};

// Runs 16 rounds: finger and mouse, four points, and two openings at each, so that a dialog
// answered with No is also shown to open again.
TEST_F(MenuDialogs, EveryPressOnQuitAsksFirstAndTheQuestionStaysOpen) {
    const Vec2 quit = {h.object("BtnQuit").position().x, h.object("BtnQuit").position().y};
    // Either half of the button, and its corners.
    const Vec2 points[] = {
        {quit.x - 3, quit.y}, {quit.x + 3, quit.y}, corner("BtnQuit", -1, -1), corner("BtnQuit", 1, 1)};
    for (bool mouse : {false, true})
        for (const Vec2 point : points)
            for (int opening = 1; opening <= 2; ++opening) {
                SCOPED_TRACE(std::string(mouse ? "mouse" : "finger") + " at " + std::to_string(point.x) + "," +
                             std::to_string(point.y) + " #" + std::to_string(opening));
                // Held for three frames, so the dialog may open while the press is still down; the
                // release that follows must neither answer nor close it.
                press(point, mouse, 3);
                h.step(5);
                EXPECT_FALSE(platform::App::quitRequested());
                ASSERT_TRUE(h.shown("QuitDialog"));
                press(corner("BtnNo", 1, 1), mouse);
                ASSERT_FALSE(h.shown("QuitDialog")) << "a fresh press on No answers it";
            }
}

// A press that lands on Quit cannot fall on an answer at the same spot, as each corner point of
// Yes and No is inside its own target and outside Quit's.
TEST_F(MenuDialogs, TheQuitQuestionsAnswersLieOutsideTheQuitButton) {
    h.tap("BtnQuit");
    const auto& quit = *h.anyObject("BtnQuit")->get<platform::TapTarget>();
    for (const char* answer : {"BtnYes", "BtnNo"}) {
        const auto& target = *h.object(answer).get<platform::TapTarget>();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const Vec2 p = corner(answer, sx, sy);
                EXPECT_TRUE(target.OverlapPoint(p));
                EXPECT_FALSE(quit.OverlapPoint(p)) << answer;
            }
    }
}

TEST_F(MenuDialogs, TheOpeningDialogBlocksTheMenuFromItsFirstFrame) {
    // Points on the theme, rate, more-games and Quit buttons, well outside the dialog's growing panel.
    const Vec2 under[] = {{-7.2f, -12.6f}, {3.6f, -12.6f}, {7.2f, -12.6f}, {-5.5f, -3.5f}};
    for (const Vec2 point : under) {
        SCOPED_TRACE(std::to_string(point.x) + "," + std::to_string(point.y));
        // The key goes down and up with one frame stepped for each, which stops the test on the
        // frame where the dialog first shows.
        h.engine().input().backDown();
        h.step();
        h.engine().input().backUp();
        h.step(); // the dialog is shown in this frame, at its smallest
        ASSERT_TRUE(h.shown("RateUsDialog"));
        // A scale under 0.2 proves that the panel has barely begun to grow, so what stops the tap
        // below is the dialog's hold on the menu and not the panel covering the point.
        ASSERT_LT(h.object("RateUsDialog").localScale().x, 0.2f);
        h.tapWorld(point);
        EXPECT_EQ(platform::preferences().GetInt("Theme"), 0);
        EXPECT_FALSE(platform::App::quitRequested());
        EXPECT_FALSE(h.shown("QuitDialog"));
        // The dialog grows to full size before back closes it, and the next point then starts from
        // a menu with nothing open.
        h.step(20);
        h.pressBack();
        ASSERT_FALSE(h.shown("RateUsDialog"));
    }
}

TEST_F(MenuDialogs, IsRatusSaysWhetherTheRateUsDialogIsShownWhateverClosedIt) {
    // The flag is compared with the screen, not with a fixed value, so the same check serves after
    // a dialog opens and after it closes.
    const auto check = [this](const char* when) {
        EXPECT_EQ(TerminateScene::isRatus, h.shown("RateUsDialog")) << when;
    };
    h.tap("BtnQuit");
    h.pressBack(); // closes the quit dialog, opens nothing
    check("after back on the quit dialog");
    EXPECT_FALSE(h.shown("QuitDialog"));
    h.pressBack();
    h.step(20);
    check("after back opened it");
    h.tap("BtnLater");
    check("after Later");
    EXPECT_FALSE(h.shown("RateUsDialog"));
    h.tap("BtnQuit");
    h.tap("BtnNo");
    check("after the quit dialog's No");
    // With no dialog shown the effects switch answers a tap.
    const bool effects = AppController::isMusic;
    h.tap("BtnSound");
    // isMusic is the flag that BtnSound flips; comparing with the value read before the tap makes
    // the starting state irrelevant.
    EXPECT_NE(AppController::isMusic, effects);
    h.pressBack();
    h.step(20);
    h.tap("BtnLater");
    EXPECT_FALSE(h.shown("RateUsDialog")) << "Later still closes it";
    check("at the end");
}

// One back press does one thing: the first closes the quit dialog, and it takes a second to bring
// up the rate-us dialog. That second press also shows that closing left no dialog flag set.
TEST_F(MenuDialogs, BackClosesTheOpenQuitDialogAndOpensNothingOnTop) {
    h.tap("BtnQuit");
    ASSERT_TRUE(h.shown("QuitDialog"));
    h.pressBack();
    EXPECT_FALSE(h.shown("QuitDialog"));
    EXPECT_FALSE(h.shown("RateUsDialog"));
    EXPECT_FALSE(AppController::_isDialogue);
    h.pressBack();
    EXPECT_TRUE(h.shown("RateUsDialog")) << "with nothing open, back offers a dialog again";
}

} // namespace
