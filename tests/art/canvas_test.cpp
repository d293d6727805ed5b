#include "art/canvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Sum of alpha over the image, in pixels: what the anti-aliased shape covers.
double coveredArea(const Image& img) {
    double sum = 0;
    for (std::uint32_t p : img.pixels) sum += alphaOf(p) / 255.0;
    return sum;
}

TEST(Canvas, CircleHasSolidInsideClearOutsideAndPartialAlphaOnItsEdge) {
    Image img = Image::blank(64, 64);
    Canvas(img).fill(Circle{32, 32, 20}, 0xFFFF0000);
    EXPECT_EQ(img.pixel(32, 32), 0xFFFF0000u);
    EXPECT_EQ(alphaOf(img.pixel(2, 2)), 0u);
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        const auto a = alphaOf(img.pixel(x, 32));
        if (a > 0 && a < 255) {
            ++partial;
            EXPECT_NEAR(std::fabs(x + 0.5 - 32), 20, 1.0) << "partial alpha away from the edge at x=" << x;
        }
    }
    EXPECT_EQ(partial, 2); // one edge pixel each side on the centre row
    EXPECT_NEAR(coveredArea(img), std::numbers::pi * 20 * 20, 0.005 * std::numbers::pi * 400);
}

TEST(Canvas, ShapeAreasMatchTheirGeometry) {
    struct Case {
        const char* name;
        Shape shape;
        double area;
        bool asRing;
    };
    const Case cases[] = {
        {"triangle", Polygon{{{10, 10}, {90, 10}, {10, 70}}}, 0.5 * 80 * 60, false},
        {"rounded rect", RoundedRect{10, 20, 60, 40, 10}, 60 * 40 - (4 - std::numbers::pi) * 100, false},
        {"turned square", RoundedRect{30, 30, 40, 40, 0, 0.6f}, 1600, false},
        {"thick line", Segment{{20, 50}, {80, 50}, 10}, 60 * 10 + std::numbers::pi * 25, false},
        {"ring", Circle{50, 50, 30}, std::numbers::pi * (33 * 33 - 27 * 27), true},
    };
    for (const Case& c : cases) {
        Image img = Image::blank(100, 100);
        Canvas canvas(img);
        if (c.asRing) canvas.stroke(c.shape, 6, 0xFFFFFFFF);
        else canvas.fill(c.shape, 0xFFFFFFFF);
        EXPECT_NEAR(coveredArea(img), c.area, c.area * 0.01) << c.name;
    }
}

TEST(Canvas, RingAndStarLeaveTheirHolesClear) {
    Image ring = Image::blank(100, 100);
    Canvas(ring).stroke(Circle{50, 50, 30}, 6, 0xFFFFFFFF);
    EXPECT_EQ(alphaOf(ring.pixel(50, 50)), 0u);
    EXPECT_EQ(alphaOf(ring.pixel(50, 20)), 255u);

    Image s = Image::blank(100, 100);
    Canvas(s).fill(star(50, 50, 45, 18), 0xFFFFFFFF);
    EXPECT_EQ(alphaOf(s.pixel(50, 50)), 255u);
    EXPECT_EQ(alphaOf(s.pixel(50, 8)), 255u); // the top tip
    EXPECT_EQ(alphaOf(s.pixel(72, 18)), 0u);  // between the top and the upper right tips
}

TEST(Canvas, OverCompositesStraightAlpha) {
    struct Case {
        std::uint32_t dst, src;
        float coverage;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {0x00000000, 0xFFFFFFFF, 0.5f, 0x80FFFFFF}, // onto nothing: the colour stays white, only alpha drops
        {0xFF000000, 0x80FFFFFF, 1.0f, 0xFF808080}, // half white onto black
        {0x80FF0000, 0x800000FF, 1.0f, 0xC05500AA}, // half blue onto half red: a third red, two thirds blue
        {0xFF123456, 0xFFFFFFFF, 0.0f, 0xFF123456}, // no coverage changes nothing
    };
    for (const Case& c : cases) {
        const std::uint32_t got = over(c.dst, c.src, c.coverage);
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), static_cast<int>((c.expected >> shift) & 0xff), 1)
                << std::hex << c.dst << " under " << c.src << ", channel at bit " << std::dec << shift;
    }
}

TEST(Canvas, VerticalGradientRunsFromTopToBottomColour) {
    Image img = Image::blank(4, 101);
    Canvas(img).fillAll(Paint::vertical(0xFF000000, 0, 0xFFFFFFFF, 101));
    EXPECT_LE(redOf(img.pixel(0, 0)), 2u);
    EXPECT_GE(redOf(img.pixel(0, 100)), 253u);
    EXPECT_NEAR(static_cast<int>(redOf(img.pixel(0, 50))), 128, 2);
    for (int y = 1; y < 101; ++y) EXPECT_GE(redOf(img.pixel(2, y)), redOf(img.pixel(2, y - 1)));
}

TEST(Canvas, EraseAndClipCutShapesOut) {
    Image img = Image::blank(60, 60, 0xFF00FF00);
    Canvas c(img);
    c.erase(Circle{30, 30, 10});
    EXPECT_EQ(alphaOf(img.pixel(30, 30)), 0u);
    EXPECT_EQ(img.pixel(5, 5), 0xFF00FF00u);
    c.clip(RoundedRect{0, 0, 30, 60, 0}); // keep the left half only
    EXPECT_EQ(img.pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(alphaOf(img.pixel(50, 5)), 0u);
}

TEST(Canvas, DrawScalesAndTurnsClockwise) {
    Image src = Image::blank(2, 1);
    src.pixel(0, 0) = 0xFFFF0000; // red on the left
    src.pixel(1, 0) = 0xFF0000FF; // blue on the right
    Image dst = Image::blank(40, 40);
    Canvas(dst).draw(src, 20, 20, 10, std::numbers::pi_v<float> / 2);
    // A quarter turn clockwise puts the left end at the top.
    EXPECT_GT(redOf(dst.pixel(20, 12)), 200u);
    EXPECT_GT(blueOf(dst.pixel(20, 28)), 200u);
    EXPECT_EQ(alphaOf(dst.pixel(5, 20)), 0u); // only 10 px wide after the turn
    EXPECT_NEAR(coveredArea(dst), 20 * 10, 20);
}

TEST(Canvas, DrawWithTintMultiplies) {
    Image src = Image::blank(1, 1, 0xFFFFFFFF);
    Image dst = Image::blank(3, 3);
    Canvas(dst).draw(src, 1.5f, 1.5f, 1, 0, 0x80FF8000);
    EXPECT_EQ(dst.pixel(1, 1), 0x80FF8000u);
    EXPECT_EQ(dst.pixel(0, 0), 0u);
}

} // namespace
} // namespace art
