/*
 * Draws the board offscreen and judges the pixels, so that the picture itself is tested and not
 * just the state behind it. A test starts a game, takes a shot, and measures how much of a
 * sprite's art shows where a scene object stands. The same places are also measured when the
 * sprite should be absent, so a measure that always says yes would fail. World positions go
 * through the main camera, which must exist by then.
 */
#include <memory>
#include <string>
#include <string_view>

#include "art/art_book.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/sdl/offscreen_target.hpp"
#include "platform/sdl/picture_checks.hpp"
#include "support/board_fixture.hpp"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::sdl::OffscreenTarget;

// The board as a player sees it, drawn offscreen at the design size.
class BoardPicture : public BoardTest {
protected:
    // The fixture keeps every shot, so a test can hold on to an earlier picture while it takes the
    // next. The vector stores pointers because growing it would otherwise move the targets and
    // break those references.
    const OffscreenTarget& shoot() {
        shots.push_back(std::make_unique<OffscreenTarget>(720, 1280));
        shots.back()->render();
        return *shots.back();
    }

    // Screen points count up from the bottom and picture rows down from the top, so y is flipped:
    // at a height of 1280, screen y 1000 becomes picture y 280.
    static Vec2 pictureOf(Vec3 world) {
        const Vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, static_cast<float>(platform::Screen::height) - s.y};
    }
    // orthographicSize is half the visible height in world units, so a size of 8 on 1280 pixels
    // gives 80 pixels per unit.
    static float pixelsPerUnit() {
        return static_cast<float>(platform::Screen::height) / (2 * platform::Camera::main()->orthographicSize);
    }
    static Vec2 drawnSize(const SceneObject& object) {
        const auto& renderer = *object.get<platform::SpriteRenderer>();
        return {renderer.size.x * object.lossyScale().x, renderer.size.y * object.lossyScale().y};
    }

    /// How much of `sprite`'s art a picture shows at `world`, drawn `size` units large.
    static double seen(const OffscreenTarget& shot, std::string_view sprite, Vec3 world, Vec2 size) {
        const Vec2 at = pictureOf(world);
        const float ppu = pixelsPerUnit();
        const SpriteSighting sighting =
            sightSprite(shot, art::ArtBook::shared().sprite(sprite), at.x, at.y, size.x * ppu, size.y * ppu);
        EXPECT_GT(sighting.places, 8) << sprite << " has too little flat art to be told apart";
        return sighting.share();
    }

    // Throws because the fatal test assertions work only in functions returning void, and a
    // reference cannot be null.
    SceneObject& any(std::string_view name) const {
        SceneObject* object = h.anyObject(name);
        if (object == nullptr) throw std::runtime_error("no object " + std::string(name));
        return *object;
    }

    std::vector<std::unique_ptr<OffscreenTarget>> shots;
};

TEST_F(BoardPicture, RedPawnThatEntersIsSeenOnCellFiveAndNoLongerInItsYard) {
    start({U, U, N, N});
    const Vec3 cell5 = h.object("5").position();
    const SceneObject& pawnObject = h.object(pawnName(R, 2));
    // Copied before the roll, since the object moves with the pawn and the empty yard spot is
    // checked afterwards.
    const Vec3 yardSpot = pawnObject.position();
    const Vec2 size = drawnSize(pawnObject);
    const OffscreenTarget& before = shoot();
    EXPECT_LT(seen(before, art::sprite::kPawnRed, cell5, size), 0.5);
    EXPECT_GT(seen(before, art::sprite::kPawnRed, yardSpot, size), 0.9);

    roll(1, 4); // a sum of five brings a pawn out with both dice
    h.tap(pawnName(R, 2));
    ASSERT_EQ(pawn(R, 2).CurrentTilePosition, 5);
    h.runFor(0.5);
    const OffscreenTarget& after = shoot();
    EXPECT_GT(seen(after, art::sprite::kPawnRed, cell5, drawnSize(pawnObject)), 0.9);
    EXPECT_LT(seen(after, art::sprite::kPawnRed, yardSpot, size), 0.5);
}

TEST_F(BoardPicture, GlowAroundTheYardShowsWhoseTurnItIs) {
    start({U, U, N, N});
    // A place on the glow's ring that the yard above it leaves uncovered: the most opaque art pixel of
    // the glow's middle row, left of the yard's edge.
    auto ringPlace = [this](std::string_view colour) {
        const SceneObject& glow = any(std::string(colour) + "Glow");
        const Vec2 glowSize = drawnSize(glow);
        const Vec2 yardSize = drawnSize(any(std::string(colour) + "Yard"));
        const std::string_view path = glow.get<platform::SpriteRenderer>()->sprite.path;
        const art::Image& art = art::ArtBook::shared().sprite(path);
        // The yard is centred on the glow, so the glow sticks out by half the difference on each
        // side. With art 100 pixels wide, a glow of 4 units and a yard of 3, that is 100 * (1 -
        // 3/4) / 2 = 12.5, cut to 12 columns.
        const int uncovered = static_cast<int>(static_cast<float>(art.width) * (1 - yardSize.x / glowSize.x) / 2);
        int best = 0;
        for (int x = 0; x < uncovered; ++x)
            if (art::alphaOf(art.pixel(x, art.height / 2)) > art::alphaOf(art.pixel(best, art.height / 2))) best = x;
        // Turns the column into a distance from the glow's centre, negative to the left; the half
        // aims at the middle of the pixel. Column 6 in the same example gives (6.5 / 100 - 0.5) *
        // 4 = -1.74 units.
        const float offset = ((static_cast<float>(best) + 0.5f) / static_cast<float>(art.width) - 0.5f) * glowSize.x;
        const Vec2 at = pictureOf(glow.position() + Vec3{offset, 0, 0});
        return std::pair{static_cast<int>(at.x), static_cast<int>(at.y)};
    };
    const auto [redX, redY] = ringPlace("Red");
    const auto [blueX, blueY] = ringPlace("Blue");

    const OffscreenTarget& redTurn = shoot();
    roll(2, 4); // nothing can move: the turn passes to Blue a second later
    h.runFor(1.2);
    ASSERT_EQ(Coin::CurrentTurn, PawnType::Blue);
    const OffscreenTarget& blueTurn = shoot();

    // The colours need not match the palette exactly, just be nearer to it by more than this on
    // the player's own turn: a distance of 30 then asks for more than 70 on the other.
    constexpr int kClearly = 40;
    EXPECT_LT(channelDistance(redTurn.pixel(redX, redY), art::palette::kRed) + kClearly,
              channelDistance(blueTurn.pixel(redX, redY), art::palette::kRed));
    EXPECT_LT(channelDistance(blueTurn.pixel(blueX, blueY), art::palette::kBlue) + kClearly,
              channelDistance(redTurn.pixel(blueX, blueY), art::palette::kBlue));
}

class SafeCellPicture : public BoardPicture, public ::testing::WithParamInterface<bool> {};

TEST_P(SafeCellPicture, MarkersAreSeenOnlyWhileShowSafeCellIsOn) {
    const bool shown = GetParam();
    // Set before the start, so that it already holds while the board is being set up.
    AppController::ShowSafeCell = shown;
    start({U, U, N, N});
    const OffscreenTarget& shot = shoot();
    for (int cell : {12, 17, 29, 34, 46, 51, 63, 68}) {
        const Vec3 at = h.object(std::to_string(cell)).position();
        const double marker =
            seen(shot, art::sprite::kCellSafeMarker, at, drawnSize(any("Safe" + std::to_string(cell))));
        // Judged only with the markers off, where a low marker share alone would also fit a cell
        // that is not drawn at all.
        const double plain = seen(shot, art::sprite::kCellTrack, at, {1, 1});
        if (shown) {
            EXPECT_GT(marker, 0.8) << "cell " << cell;
        } else {
            EXPECT_LT(marker, 0.3) << "cell " << cell;
            EXPECT_GT(plain, 0.8) << "cell " << cell << " shows the plain track cell";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShowSafeCell, SafeCellPicture, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

} // namespace
