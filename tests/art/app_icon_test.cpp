#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "art/app_icon.hpp"
#include "art/palette.hpp"

namespace {

bool near(std::uint32_t actual, std::uint32_t expected) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((actual >> shift) & 0xffu) - static_cast<int>((expected >> shift) & 0xffu)) > 24)
            return false;
    return true;
}

} // namespace

// The icon is drawn at the two sizes a web app manifest asks for: an opaque square edge to edge, the
// die in the middle and each colour's triangle where the board's centre, turned, puts it.
TEST(AppIconTest, ShowsTheDieOnTheTurnedCentreEdgeToEdgeAtEverySize) {
    for (int size : {192, 512}) {
        const art::Image icon = art::appIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        const int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_EQ(art::alphaOf(icon.pixel(x, y)), 255u) << size;
            EXPECT_LT(art::redOf(icon.pixel(x, y)), 80u) << size; // dark behind everything
        }
        const float mid = static_cast<float>(size) / 2;
        EXPECT_TRUE(near(icon.pixel(size / 2 + size / 20, size / 2 + size / 50), art::palette::kWhite)) << size;
        // Red sits at the bottom of the board's centre; turned clockwise it is at the bottom left.
        const struct {
            float dx, dy;
            std::uint32_t colour;
        } quarters[] = {{-1, 1, art::palette::kRed},
                        {1, 1, art::palette::kBlue},
                        {1, -1, art::palette::kYellow},
                        {-1, -1, art::palette::kGreen}};
        const float reach = 0.23f * static_cast<float>(size) / std::sqrt(2.0f);
        for (const auto& q : quarters) {
            const auto x = static_cast<int>(mid + q.dx * reach), y = static_cast<int>(mid + q.dy * reach);
            EXPECT_TRUE(near(icon.pixel(x, y), q.colour))
                << size << " at " << x << "," << y << std::hex << " 0x" << icon.pixel(x, y);
        }
    }
}

// The rounded icon, shown as it is where nothing masks it: clear corners, an opaque ground inside the
// curve, and the die still in the middle.
TEST(AppIconTest, RoundedIconHasClearCornersAroundAnOpaqueGround) {
    const int size = 192;
    const art::Image icon = art::appIcon(size, art::IconShape::Rounded);
    const int last = size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_EQ(art::alphaOf(icon.pixel(x, y)), 0u);
    for (auto [x, y] : {std::pair{size / 2, 1}, {1, size / 2}, {last - 1, size / 2}, {size / 2, last - 1}})
        EXPECT_EQ(art::alphaOf(icon.pixel(x, y)), 255u) << x << "," << y;
    EXPECT_TRUE(near(icon.pixel(size / 2 + size / 20, size / 2 + size / 50), art::palette::kWhite));
}
