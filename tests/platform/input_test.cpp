#include <gtest/gtest.h>

#include "platform/input.hpp"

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
