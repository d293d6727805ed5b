#include "art/art_book.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/palette.hpp"
#include "art/sprite_names.hpp"
#include "platform/services/log.hpp"

namespace art {
namespace {

// One book for the whole suite: the catalogue is drawn once.
ArtBook& book() {
    static ArtBook shared;
    return shared;
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    return std::max({std::abs(static_cast<int>(redOf(a)) - static_cast<int>(redOf(b))),
                     std::abs(static_cast<int>(greenOf(a)) - static_cast<int>(greenOf(b))),
                     std::abs(static_cast<int>(blueOf(a)) - static_cast<int>(blueOf(b)))});
}

bool isDark(std::uint32_t p) { return alphaOf(p) > 200 && redOf(p) + greenOf(p) + blueOf(p) < 3 * 80; }

// Every path that scene builders are handed, through the public names.
std::vector<std::string_view> namedPaths() {
    using namespace sprite;
    std::vector<std::string_view> v{
        kBoardBackground, kBoardBackground2, kBoardCentre,  kBoardCentre2,  kCellTrack,      kCellTrack2,
        kCellSafeMarker,  kDiceRolling,      kDiceBase,     kDiceGlow,      kUiButton,       kUiButtonRound,
        kUiPanel,         kUiSwitchOn,       kUiSwitchOff,  kUiChooser,     kUiChooserBelow, kUiWarning,
        kUiLogo,          kUiFocusRing,      kUiCellRing,   kIconMale,      kIconFemale,     kIconComputer,
        kIconEmpty,       kIconMusicOn,      kIconMusicOff, kIconSoundOn,   kIconSoundOff,   kIconPause,
        kIconHome,        kIconRestart,      kIconStar,     kIconMoreGames, kIconTheme,      kIconBack,
        kIconPlay,        kIconRules,        kIconQuit,     kIconClose,     kIconSettings,   kIconSettingsPressed,
        kAdsBanner,       kAdsInterstitial,  kAdsClose,     kThemeSpare1,   kThemeSpare2,    kSplashBackground};
    for (const auto& group : {kCellHome, kCellStart, kYard, kYard2, kPawn, kPawn2, kGlow, kUiWinner})
        v.insert(v.end(), group.begin(), group.end());
    v.insert(v.end(), kDiceFaces.begin(), kDiceFaces.end());
    v.insert(v.end(), kFirework.begin(), kFirework.end());
    return v;
}

// Pictures that fill their whole rectangle; every other sprite is a shape on a transparent ground.
bool fullBleed(std::string_view path) {
    return path.starts_with("Textures/Theme/") || path == sprite::kSplashBackground ||
           path == sprite::kAdsInterstitial || path == sprite::kAdsBanner || path == sprite::kBoardCentre ||
           path == sprite::kBoardCentre2;
}

TEST(ArtBook, CatalogueHoldsExactlyTheNamedPaths) {
    const std::vector<std::string> listed = book().spritePaths();
    const std::set<std::string> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "a path is listed twice";
    std::set<std::string> named;
    for (std::string_view p : namedPaths()) named.emplace(p);
    for (int theme = 0; theme < 4; ++theme) named.insert(sprite::themeBackground(theme));
    EXPECT_EQ(unique, named);
}

TEST(ArtBook, EverySpriteHasInkAndTheRightGround) {
    for (const std::string& path : book().spritePaths()) {
        const Image& img = book().sprite(path);
        SCOPED_TRACE(path);
        ASSERT_GT(img.width, 0);
        ASSERT_EQ(img.pixels.size(), static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
        const auto solid = std::count_if(img.pixels.begin(), img.pixels.end(), [&path](std::uint32_t p) {
            return alphaOf(p) == 255 || (path.starts_with("Firework/") && alphaOf(p) > 32); // sparks fade out
        });
        const auto clear =
            std::count_if(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return alphaOf(p) == 0; });
        if (fullBleed(path)) {
            EXPECT_EQ(static_cast<std::size_t>(solid), img.pixels.size());
        } else {
            EXPECT_GT(solid, 0) << "nothing solid drawn";
            EXPECT_GT(clear, 0);
            EXPECT_EQ(alphaOf(img.pixel(0, 0)), 0u) << "corner should be transparent";
        }
    }
}

TEST(ArtBook, PawnsShowTheirColourAndATransparentGround) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::uint32_t colour = palette::kSeatColours[seat];
        const Image& standing = book().sprite(sprite::kPawn[seat]);
        const Image& token = book().sprite(sprite::kPawn2[seat]);
        SCOPED_TRACE(std::string(palette::kSeatNames[seat]));
        const std::uint32_t centre = standing.pixel(standing.width / 2, standing.height / 2);
        EXPECT_EQ(alphaOf(centre), 255u);
        EXPECT_LT(channelDistance(centre, colour), 40);
        EXPECT_EQ(alphaOf(standing.pixel(0, 0)), 0u);
        EXPECT_EQ(alphaOf(standing.pixel(standing.width - 1, 0)), 0u);
        // The token carries its mark in the middle; its face colour shows a little above it.
        const std::uint32_t face = token.pixel(token.width / 2, token.height / 2 - 19);
        EXPECT_EQ(alphaOf(face), 255u);
        EXPECT_LT(channelDistance(face, colour), 50);
        EXPECT_EQ(alphaOf(token.pixel(0, token.height - 1)), 0u);
    }
}

// Seen without colour (as light or dark only), the four pawns of a look must still differ.
TEST(ArtBook, SeatsDifferInShapeNotOnlyInColour) {
    for (const auto& look : {sprite::kPawn, sprite::kPawn2}) {
        std::vector<std::vector<bool>> marks;
        for (std::string_view path : look) {
            const Image& img = book().sprite(path);
            std::vector<bool> mark;
            for (std::uint32_t p : img.pixels) {
                const auto sum = redOf(p) + greenOf(p) + blueOf(p);
                mark.push_back(alphaOf(p) > 200 && (sum > 3 * 235 || sum < 3 * 70)); // white or dark ink
            }
            marks.push_back(mark);
        }
        for (std::size_t a = 0; a < 4; ++a)
            for (std::size_t b = a + 1; b < 4; ++b) {
                std::size_t differing = 0;
                for (std::size_t i = 0; i < marks[a].size(); ++i) differing += marks[a][i] != marks[b][i];
                EXPECT_GT(differing, 60u) << look[a] << " and " << look[b] << " look alike in grey";
            }
    }
}

TEST(ArtBook, DiceFacesShowOneToSixPips) {
    std::vector<std::size_t> dark;
    for (std::string_view path : sprite::kDiceFaces) {
        const Image& img = book().sprite(path);
        dark.push_back(static_cast<std::size_t>(std::count_if(img.pixels.begin(), img.pixels.end(), isDark)));
    }
    ASSERT_GT(dark[0], 0u);
    const Image& one = book().sprite(sprite::kDiceFaces[0]);
    EXPECT_GE(static_cast<double>(dark[0]) / static_cast<double>(one.pixels.size()), 0.025)
        << "a pip bold enough to stay a dot at the size the board draws it";
    for (std::size_t v = 1; v < dark.size(); ++v) {
        EXPECT_GT(dark[v], dark[v - 1]) << "face " << v + 1;
        EXPECT_NEAR(static_cast<double>(dark[v]) / static_cast<double>(dark[0]), static_cast<double>(v + 1),
                    0.1 * static_cast<double>(v + 1))
            << "face " << v + 1 << " should have " << v + 1 << " pips' worth of ink";
    }
}

TEST(ArtBook, UnknownPathGivesTheCheckerAndOneLogLine) {
    ArtBook local;
    platform::clearDebugLog();
    const Image& first = local.sprite("Nowhere/Sprite");
    const Image& again = local.sprite("Nowhere/Sprite");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(platform::debugLines(), std::vector<std::string>{"error: art: unknown sprite \"Nowhere/Sprite\""});
    std::set<std::uint32_t> colours(first.pixels.begin(), first.pixels.end());
    EXPECT_EQ(colours, (std::set<std::uint32_t>{0xFFFF00FF, 0xFF000000}));
    EXPECT_NE(first.pixel(0, 0), first.pixel(first.width / 8, 0)) << "squares alternate along a row";
}

TEST(ArtBook, SpritesAreBuiltOnceAndKept) {
    ArtBook local;
    const Image& a = local.sprite(sprite::kDice3);
    const Image& b = local.sprite(sprite::kDice3);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(&ArtBook::shared(), &ArtBook::shared());
}

TEST(ArtBook, ThemeBackgroundsFollowThePathPatternAndDiffer) {
    EXPECT_EQ(sprite::themeBackground(2), "Textures/Theme/2_bg");
    std::set<std::uint32_t> middles;
    for (int theme = 0; theme < 4; ++theme) {
        const Image& img = book().sprite(sprite::themeBackground(theme));
        EXPECT_EQ(img.width, 360);
        EXPECT_EQ(img.height, 640);
        middles.insert(img.pixel(180, 320));
    }
    EXPECT_EQ(middles.size(), 4u);
}

TEST(ArtBook, IconsAreDistinctWhiteGlyphs) {
    using namespace sprite;
    const std::string_view icons[] = {
        kIconMale,     kIconFemale, kIconComputer, kIconEmpty,   kIconMusicOn, kIconMusicOff,  kIconSoundOn,
        kIconSoundOff, kIconPause,  kIconHome,     kIconRestart, kIconStar,    kIconMoreGames, kIconTheme,
        kIconBack,     kIconPlay,   kIconRules,    kIconQuit,    kIconClose,   kIconSettings,  kIconSettingsPressed};
    std::set<std::vector<std::uint32_t>> seen;
    for (std::string_view path : icons) {
        const Image& img = book().sprite(path);
        SCOPED_TRACE(std::string(path));
        EXPECT_EQ(img.width, 96);
        for (std::uint32_t p : img.pixels)
            if (alphaOf(p) > 0) {
                ASSERT_EQ(p & 0x00FFFFFFu, 0x00FFFFFFu) << "icons are white, to be tinted";
            }
        EXPECT_TRUE(seen.insert(img.pixels).second) << "looks like another icon";
    }
}

TEST(ArtBook, FireworkSparksSpreadOutFrameByFrame) {
    double previous = 0;
    for (std::size_t frame = 1; frame < sprite::kFirework.size(); ++frame) {
        const Image& img = book().sprite(sprite::kFirework[frame]);
        double reach = 0; // how far from the middle visible sparks go
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (alphaOf(img.pixel(x, y)) > 64)
                    reach = std::max(reach, std::hypot(x + 0.5 - img.width / 2.0, y + 0.5 - img.height / 2.0));
        EXPECT_GT(reach, previous) << "frame " << frame;
        previous = reach;
    }
}

TEST(ArtBook, TurnGlowIsAFrameInItsColour) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const Image& img = book().sprite(sprite::kGlow[seat]);
        EXPECT_EQ(alphaOf(img.pixel(img.width / 2, img.height / 2)), 0u);
        int closest = 255; // along the middle column, the pixel closest to the seat colour
        for (int y = 0; y < img.height; ++y) {
            const std::uint32_t p = img.pixel(img.width / 2, y);
            if (alphaOf(p) == 255) closest = std::min(closest, channelDistance(p, palette::kSeatColours[seat]));
        }
        EXPECT_LT(closest, 30);
    }
}

} // namespace
} // namespace art
