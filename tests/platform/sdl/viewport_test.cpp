#include <gtest/gtest.h>

#include "platform/sdl/viewport.hpp"

namespace {

using platform::sdl::letterbox;
using platform::sdl::Viewport;

TEST(Letterbox, FitsThePortraitDesignCentredOnAnyOutput) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},    // the design itself
        {900, 1600, {0, 0, 900, 1600}},    // the default window at double density
        {1920, 1080, {656, 0, 608, 1080}}, // landscape: bars left and right
        {600, 1600, {0, 266, 600, 1067}},  // taller than the design: bars above and below
        {1, 1, {0, 0, 1, 1}},              // degenerate sizes still give a viewport
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(letterbox(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

TEST(Letterbox, KeepsTheAspectWithinAPixel) {
    for (int w : {301, 480, 777, 1080})
        for (int h : {500, 959, 1280, 2400}) {
            const Viewport v = letterbox(w, h);
            EXPECT_TRUE(v.w == w || v.h == h);
            EXPECT_LE(v.w, w);
            EXPECT_LE(v.h, h);
            EXPECT_NEAR(v.w, v.h * 0.5625, 1.0) << w << " x " << h;
        }
}

} // namespace
