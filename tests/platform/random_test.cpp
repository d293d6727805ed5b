/*
 * Checks that equal seeds give equal draws, that values forced on a named channel come out first
 * and in order, and that draws stay inside their bounds.
 */
#include <gtest/gtest.h>

#include "platform/services/random.hpp"

TEST(Random, SameSeedSameNumbersAndForcedChannelsComeFirst) {
    platform::Random a, b;
    a.seed(99);
    b.seed(99);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));

    a.forceNext("dice", 4);
    a.forceNext("dice", 9); // clamped to the asked range
    a.range(0, 6);          // an unnamed draw leaves the forced values in place
    EXPECT_EQ(a.range(0, 6, "dice"), 4);
    // The upper bound is exclusive, so 9 becomes 5 for 0 to 6.
    EXPECT_EQ(a.range(0, 6, "dice"), 5);
}

TEST(Random, RangeStaysInBoundsIncludingEmptySpans) {
    platform::Random r;
    r.seed(3);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
    }
    EXPECT_EQ(r.range(5, 5), 5);
    const float f = r.value();
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
}
