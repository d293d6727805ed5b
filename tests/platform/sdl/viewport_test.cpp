#include <gtest/gtest.h>

#include "platform/sdl/viewport.hpp"

namespace {

using platform::sdl::letterbox;
using platform::sdl::Viewport;

TEST(Letterbox, FitsTheDesignOfTheOutputsShapeCentred) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}},     // the portrait design itself
        {900, 1600, {0, 0, 900, 1600}},     // the default window at double density
        {1000, 1200, {162, 0, 675, 1200}},  // exactly 1 : 1.2 is still portrait: bars left and right
        {600, 1600, {0, 266, 600, 1067}},   // taller than the design: bars above and below
        {1280, 720, {0, 0, 1280, 720}},     // the landscape design itself
        {1920, 1080, {0, 0, 1920, 1080}},   // a desktop monitor
        {1001, 1200, {0, 318, 1001, 563}},  // just wider than 1 : 1.2: landscape, bars above and below
        {800, 800, {0, 175, 800, 450}},     // square
        {2400, 1000, {311, 0, 1778, 1000}}, // wider than the landscape design: bars left and right
        {1, 1, {0, 0, 1, 1}},               // degenerate sizes still give a viewport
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
            const double aspect = w * 12 > h * 10 ? 1 / 0.5625 : 0.5625;
            EXPECT_NEAR(v.w, v.h * aspect, 1.0) << w << " x " << h;
        }
}

} // namespace
