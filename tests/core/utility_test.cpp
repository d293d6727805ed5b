/*
 * Checks when Utility reports a press or a lift on a tap target. Each test feeds touches to the
 * input in screen coordinates, steps the engine so that they take effect, and then asks about the
 * current frame. The answers therefore change with every step, and a query made a frame later no
 * longer sees the press.
 */
#include "core/utility.hpp"

#include <gtest/gtest.h>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "shell/shell_fixture.hpp"

namespace {

/// Box targets: A, and B overlapping A's right half from above (on layer 2); C far off and disabled;
/// D alone in a corner.
class UtilityClicks : public ShellTest {
protected:
    void SetUp() override {
        loadTestScene([this] {
            a = &target("A", {0, 0}, 0);
            b = &target("B", {1, 0}, 1);
            b->layer = 2;
            c = &target("C", {-5, 5}, 0);
            d = &target("D", {5, -5}, 0);
        });
        c->setEnabled(false);
    }

    // Of two overlapping targets, the one with the higher order lies on top.
    static platform::TapTarget& target(const char* name, platform::Vec2 at, int order) {
        platform::SceneObject& object = platform::engine().CreateObject(name);
        object.setLocalPosition({at.x, at.y, 0});
        return platform::TapTarget::box(object, {2, 2}, order);
    }

    // Goes through the main camera, so tests can name points in world units.
    platform::Vec2 screen(platform::Vec2 world) const {
        const platform::Vec3 p = platform::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    platform::Input& input() { return h.engine().input(); }

    platform::TapTarget *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    // The boxes are 2 wide, so A spans x from -1 to 1 and B from 0 to 2. That puts -0.5 in A alone
    // and 0.5 in both.
    static constexpr platform::Vec2 kOnlyA{-0.5f, 0}, kAAndB{0.5f, 0}, kOnlyC{-5, 5}, kOnlyD{5, -5}, kEmpty{-7, -7};
};

TEST_F(UtilityClicks, TwoFingersDownInOneFrameCountAsOnePressAtTheFirstFinger) {
    input().touchDown(0, screen(kOnlyA));
    input().touchDown(1, screen(kOnlyD));
    h.step();
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_TRUE(Utility::isClicked_2D(a));
    EXPECT_FALSE(Utility::isClicked_2D(d));
    // lastClickResult follows the latest query, here the failed one for D, not the earlier hit on
    // A.
    EXPECT_FALSE(Utility::lastClickResult);
}

TEST_F(UtilityClicks, ASecondFingerWhileTheFirstIsHeldIsNoPress) {
    input().touchDown(0, screen(kEmpty));
    h.step();
    // The finger held since the previous frame keeps this one from counting as a new press, even
    // for the own-point test.
    input().touchDown(1, screen(kOnlyA));
    h.step();
    EXPECT_FALSE(Utility::isClicked_2D(a));
    EXPECT_FALSE(Utility::isClicked_2D(a, true));
    // A held finger does not repeat its press either.
    EXPECT_FALSE(Utility::isClicked_2D(nullptr));
}

TEST_F(UtilityClicks, OfOverlappingTargetsOnlyTheTopOneIsClickedUnlessTheTestIsOwnOrByLayer) {
    input().touchDown(0, screen(kAAndB));
    h.step();
    EXPECT_TRUE(Utility::isClicked_2D(b));
    EXPECT_FALSE(Utility::isClicked_2D(a));
    EXPECT_TRUE(Utility::isClicked_2D(a, true)) << "a target's own point test ignores what lies above it";
    // The second argument is a mask of layers. Mask 1 holds only bit 0, so B on layer 2, which is
    // bit value 4, is left out and no longer covers A.
    EXPECT_TRUE(Utility::isClicked_2Dlayer(a, 1));
    EXPECT_FALSE(Utility::isClicked_2Dlayer(b, 1));
}

TEST_F(UtilityClicks, ADisabledTargetNeverReactsEvenAlone) {
    input().pointerDown(screen(kOnlyC));
    h.step();
    EXPECT_FALSE(Utility::isClicked_2D(c));
    EXPECT_FALSE(Utility::isClicked_2Dlayer(c, ~0u));
    EXPECT_FALSE(Utility::isClickedUp_2D(c));
    // Nothing answered the press, which is what a call without a target asks about.
    EXPECT_TRUE(Utility::isClicked_2D(nullptr));
}

TEST_F(UtilityClicks, ClickedUpCountsTheTouchDownAndTheLiftOverTheTarget) {
    input().touchDown(0, screen(kOnlyA));
    h.step();
    EXPECT_TRUE(Utility::isClickedUp_2D(a)) << "the pointer went down";
    // No new input is fed, so this frame has the finger down but neither a press nor a lift.
    h.step();
    EXPECT_FALSE(Utility::isClickedUp_2D(a)) << "held";
    input().touchUp(0, screen(kOnlyA));
    h.step();
    EXPECT_TRUE(Utility::isClickedUp_2D(a)) << "lifted over the target";
    EXPECT_FALSE(Utility::isClicked_2D(a)) << "a lift is no press";

    input().touchDown(0, screen(kOnlyA));
    h.step();
    // The lift is judged by where the finger ends: D gets it although the press began on A.
    input().touchMove(0, screen(kOnlyD));
    h.step();
    input().touchUp(0, screen(kOnlyD));
    h.step();
    EXPECT_FALSE(Utility::isClickedUp_2D(a)) << "lifted elsewhere";
    EXPECT_TRUE(Utility::isClickedUp_2D(d));
}

} // namespace
