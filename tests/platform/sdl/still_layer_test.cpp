#include <algorithm>

#include "art/image.hpp"
#include "platform/camera.hpp"
#include "platform/sdl/offscreen_target.hpp"
#include "platform/sdl/picture_checks.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/board_fixture.hpp"

namespace {

using platform::sdl::OffscreenTarget;

// SDL's software renderer samples a large sprite cut by a redrawn box's edge a little differently (a few
// levels); a stale kept texture is off by far more (a pawn where there is none, a cell in another colour).
constexpr int kClippedScalingTolerance = 16;

// The board kept in one picture frame after frame, as the window draws it, against a fresh picture of
// the same moment: what does not move comes from the kept texture, so a stale one shows as a difference.
class StillLayer : public BoardTest {
protected:
    /// The largest colour difference between the long-lived picture and a fresh one.
    int worstDifference() {
        kept.render();
        OffscreenTarget fresh(720, 1280);
        fresh.render();
        const art::Image a = kept.image();
        const art::Image b = fresh.image();
        int worst = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i)
            worst = std::max(worst, channelDistance(a.pixels[i], b.pixels[i]));
        return worst;
    }

    OffscreenTarget kept{720, 1280};
};

TEST_F(StillLayer, AMatchDrawnFromTheKeptBoardLooksAsIfDrawnAfresh) {
    start({C, C, C, C});
    ASSERT_EQ(worstDifference(), 0) << "the first frame is drawn whole";
    // Frames while the glows breathe, the dice roll and pawns walk, capture and go home.
    std::size_t mostKept = 0;
    for (int check = 0; check < 60; ++check) {
        h.step(7);
        ASSERT_LE(worstDifference(), kClippedScalingTolerance) << "frame " << check * 7;
        mostKept = std::max(mostKept, kept.renderer().stillCount());
    }
    EXPECT_GT(mostKept, 100u) << "the board, cells and yards come from the kept texture";
}

TEST_F(StillLayer, AChangeUnderTheMovingPartsIsDrawnAtOnce) {
    start({U, U, U, U});
    h.step(2);
    kept.render();
    h.step(1);
    ASSERT_LE(worstDifference(), kClippedScalingTolerance);
    ASSERT_GT(kept.renderer().stillCount(), 100u);

    // A cell low in the draw order turns dark, then the camera moves: each shows in the next frame.
    platform::SceneObject* cell = h.anyObject("5");
    ASSERT_NE(cell, nullptr);
    cell->get<platform::SpriteRenderer>()->color = platform::Color{0.1f, 0.1f, 0.1f, 1};
    EXPECT_LE(worstDifference(), kClippedScalingTolerance) << "a kept item changed";
    h.step(1);
    EXPECT_LE(worstDifference(), kClippedScalingTolerance);
    platform::Camera::main()->gameObject().setLocalPosition({0.5f, 0, -10});
    EXPECT_LE(worstDifference(), kClippedScalingTolerance) << "the camera moved";
}

} // namespace
