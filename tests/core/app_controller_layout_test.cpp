/*
 * Checks the conversions between design units and screen pixels, and the bulk switches for tap
 * targets and objects. The conversions depend on the static Screen size, so the first test sets a
 * size before converting. The second builds three buttons in a small scene, then switches all of
 * them off and some of them on again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "scenes/scene_common.hpp"
#include "support/harness.hpp"

namespace {

TEST(AppControllerLayout, DesignUnitsAndPixelsConvertBothWays) {
    struct Case {
        int width, height;
        float designX, pixelsX, designY, pixelsY;
    };
    // The design is 720 by 1280 units. On a 1080 by 1920 screen, 360 units across become 360 *
    // 1080 / 720 = 540 pixels, and 640 down become 640 * 1920 / 1280 = 960.
    const Case cases[] = {
        {1080, 1920, 720, 1080, 1280, 1920},
        {1080, 1920, 360, 540, 640, 960},
        {720, 1280, 20, 20, 35.5f, 35.5f},
        {1440, 2560, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        platform::Screen::width = c.width;
        platform::Screen::height = c.height;
        EXPECT_FLOAT_EQ(AppController::getMWidth(c.designX), c.pixelsX);
        EXPECT_FLOAT_EQ(AppController::getRWidth(c.pixelsX), c.designX);
        EXPECT_FLOAT_EQ(AppController::getMHeight(c.designY), c.pixelsY);
        EXPECT_FLOAT_EQ(AppController::getRHeight(c.pixelsY), c.designY);
    }
    platform::Screen::width = 1080;
    // EXPECT_EQ allows no rounding error, unlike the EXPECT_FLOAT_EQ above, so reordering the
    // multiplication and division could break this.
    EXPECT_EQ(AppController::getMWidth(720), 1080.0f) << "exact, in the order written";
    EXPECT_EQ(AppController::getRWidth(1080), 720.0f);
    // Screen is shared by the whole process, so a size left behind would reach later tests.
    platform::Screen::width = 720;
    platform::Screen::height = 1280;
}

TEST(AppControllerLayout, BulkSwitchesSetActiveFlagsAndTapTargetsInOrder) {
    Harness h;
    h.engine().scenes().add(90, [] {
        scenes::addMainCamera();
        for (int i = 0; i < 3; ++i) {
            auto& button = platform::engine().CreateObject("Button" + std::to_string(i));
            // The centres land at x = -4, 0 and 4. With boxes 2 wide none overlap, so a tap at a
            // centre concerns one button.
            button.setLocalPosition({static_cast<float>(4 * i - 4), 0, 0});
            platform::TapTarget::box(button, {2, 2});
        }
    });
    h.load(90);
    std::vector<platform::SceneObject*> buttons{&h.object("Button0"), &h.object("Button1"), &h.object("Button2")};

    // Despite the name, the flag is the state to set: false disables and true enables.
    AppController::CollidersOff(buttons, false);
    for (auto* button : buttons) {
        const platform::Vec3 p = button->position();
        EXPECT_EQ(h.engine().TapTargetAt({p.x, p.y}), nullptr);
    }
    AppController::CollidersOff(std::vector<platform::SceneObject*>{buttons[1]}, true);
    EXPECT_EQ(h.engine().TapTargetAt({0, 0}), buttons[1]->get<platform::TapTarget>());

    AppController::ButtonsOff(buttons, false);
    EXPECT_FALSE(h.shown("Button0") || h.shown("Button1") || h.shown("Button2"));
    AppController::ButtonsOff(std::vector<platform::SceneObject*>{buttons[0], buttons[2]}, true);
    EXPECT_TRUE(h.shown("Button0"));
    EXPECT_FALSE(h.shown("Button1"));
    EXPECT_TRUE(h.shown("Button2"));
}

} // namespace
