#include <gtest/gtest.h>

#include "platform/engine/input.hpp"

using platform::Input;
using platform::TouchPhase;

TEST(Input, PrimaryPointerFollowsTheFirstTouch) {
    Input input;
    input.touchDown(7, {10, 20});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 10);

    input.touchDown(8, {50, 60}); // a second finger adds a touch but no new pointer press
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(input.pointerWentDown());

    input.touchUp(7, {12, 22});
    input.beginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pointerWentUp());
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 1) << "an ended touch is gone the frame after";
}

TEST(Input, PressesAndTheBackKeyLastOneFrame) {
    Input input;
    input.pointerDown({1, 1});
    input.backUp();
    input.beginFrame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.backWentUp());
    input.beginFrame();
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.backWentUp());
}

// A finger that lands and lifts between two frames (a quick tap, or one frame that took long) is
// still seen pressing in the first frame and lifting in the next, so the control under it answers.
TEST(Input, ATapThatBeginsAndEndsBetweenTwoFramesIsSeenInBoth) {
    Input input;
    input.touchDown(3, {40, 50});
    input.touchUp(3, {40, 50});
    input.touchDown(4, {90, 90}); // another finger in the same gap keeps its own order
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_FALSE(input.pointerWentUp());

    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(input.pointerWentUp());

    input.touchDown(3, {10, 10}); // the same finger taps twice before the next frame
    input.touchUp(3, {10, 10});
    input.touchDown(3, {20, 20});
    input.touchUp(3, {20, 20});
    int began = 0;
    for (int frame = 0; frame < 4; ++frame) {
        input.beginFrame();
        for (int i = 0; i < input.touchCount(); ++i)
            if (input.GetTouch(i).fingerId == 3 && input.GetTouch(i).phase == TouchPhase::Began) ++began;
    }
    EXPECT_EQ(began, 2) << "each of the two taps is seen beginning";
}
