/*
 * Runs the decorative components in small scenes and reads their effect from the scene objects,
 * the main camera and the screen settings. Most tests load a scene through the shared fixture and
 * then step whole frames, so expected angles and sprite changes follow from 60 frames a second.
 * Loading already runs the scene's first frame, and the frame counts below include it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "shell/decoration/frame_animation.hpp"
#include "shell/decoration/multi_rez.hpp"
#include "shell/decoration/object_spin.hpp"
#include "shell/decoration/potrait_kro_screneko.hpp"
#include "shell/shell_fixture.hpp"

namespace {

// The order matters: the tests use a flip book's frameIndex as an index into this list to find the
// sprite that should be showing.
const std::vector<platform::Sprite> kFrames{platform::Sprite::load("Firework/0"), platform::Sprite::load("Firework/1"),
                                            platform::Sprite::load("Firework/2")};

class DecorationTest : public ShellTest {
protected:
    // Builds a scene with one flip book and returns the loaded component. The renderer starts with
    // a sprite that is not in kFrames, so even the first change can be seen whichever frame the
    // book starts from.
    FrameAnimation& loadFlipBook(platform::Vec2 rotate) {
        loadTestScene([rotate] {
            auto& spark = platform::engine().CreateObject("Spark");
            spark.addComponent<platform::SpriteRenderer>(platform::Sprite::load("Scene/Sprite"), platform::Vec2{1, 1});
            auto& book = spark.addComponent<FrameAnimation>();
            book.sprite = kFrames;
            book.rotate = rotate;
        });
        return h.component<FrameAnimation>("Spark");
    }
    std::string shownSprite() { return h.component<platform::SpriteRenderer>("Spark").sprite.path; }

    /// Frames until the shown sprite changes (at most `limit`).
    int framesUntilChange(int limit = 60) {
        const std::string before = shownSprite();
        for (int frames = 1; frames <= limit; ++frames) {
            h.step();
            if (shownSprite() != before) return frames;
        }
        // No change within the limit gives -1, which fails the callers' lower bound instead of
        // passing for a short interval.
        return -1;
    }
};

TEST_F(DecorationTest, AFlipBookShowsEachNextSpriteForAnIntervalFromARandomStartAndWraps) {
    FrameAnimation& book = loadFlipBook({0, 0});
    // Read before the first interval has passed, so this is still the random start that later
    // indices are counted from.
    const int start = book.frameIndex;
    ASSERT_GE(start, 0);
    ASSERT_LT(start, 3);
    EXPECT_EQ(shownSprite(), "Scene/Sprite") << "the scene's sprite stays until the first interval has passed";

    // 0.15 s at 60 frames a second is nine frames; float sums of a frame's time may need a tenth. The
    // first interval began with the scene's first frame, which the load ran.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const int frames = framesUntilChange() + (k == 1 ? 1 : 0);
        EXPECT_GE(frames, 9);
        EXPECT_LE(frames, 10);
        // The remainder wraps the index: from a start of 2, the first change shows frame 0, and
        // the third is back at 2.
        EXPECT_EQ(book.frameIndex, (start + k) % 3);
        EXPECT_EQ(shownSprite(), kFrames[static_cast<std::size_t>((start + k) % 3)].path);
    }
}

TEST_F(DecorationTest, AFlipBookWithoutARotateRangeNeitherTurnsNorSpins) {
    loadFlipBook({0, 0});
    h.step(30);
    EXPECT_EQ(h.object("Spark").localRotation(), 0);
    EXPECT_EQ(h.component<FrameAnimation>("Spark").spinStep, 0);
}

TEST_F(DecorationTest, AFlipBookWithARotateRangeStartsAtAWholeAngleAndSpinsByItsStepEveryFrame) {
    FrameAnimation& book = loadFlipBook({2, 4});
    EXPECT_GE(book.spinStep, 2);
    EXPECT_LE(book.spinStep, 4);
    // Start turned the object, and the first frame's step then added one spin step.
    const float startAngle = h.object("Spark").localRotation() - book.spinStep;
    EXPECT_GE(startAngle, 0);
    EXPECT_LT(startAngle, 360);
    // Taking the spin step off again leaves a float rounding error, so the whole angle is checked
    // with a tolerance.
    EXPECT_NEAR(startAngle, std::round(startAngle), 1e-3);

    const float before = h.object("Spark").localRotation();
    h.step(10);
    // The plain difference relies on the rotation running on past 360: a start angle of 359 with a
    // step of 4 reads 363 before these frames and 403 after them.
    EXPECT_NEAR(h.object("Spark").localRotation() - before, 10 * book.spinStep, 1e-3);
}

TEST_F(DecorationTest, AnEmptyFlipBookKeepsCountingAndShowsNothingNew) {
    loadTestScene([] {
        auto& spark = platform::engine().CreateObject("Spark");
        spark.addComponent<platform::SpriteRenderer>(platform::Sprite::load("Scene/Sprite"), platform::Vec2{1, 1});
        spark.addComponent<FrameAnimation>();
    });
    h.runFor(1);
    EXPECT_EQ(shownSprite(), "Scene/Sprite");
    // A second without sprites must neither fail on the empty list nor restart the timer; a
    // restart at each 0.15 s interval would leave elapsed far below 0.9.
    EXPECT_GT(h.component<FrameAnimation>("Spark").elapsed, 0.9f);
}

TEST_F(DecorationTest, ASpinTurnsAtItsSpeedPerSecondFromNoRotation) {
    loadTestScene([] {
        auto& wheel = platform::engine().CreateObject("Wheel");
        wheel.setLocalRotation(30);
        wheel.addComponent<ObjectSpin>().DegreesZ = 90;
    });
    const float afterFirstFrame = h.object("Wheel").localRotation();
    // One frame at 90 degrees a second is 1.5 degrees; had the scene's rotation been kept, this
    // would read 31.5.
    EXPECT_NEAR(afterFirstFrame, 90.0f / 60, 1e-4) << "the scene's 30 degrees were cleared at start";
    h.step(60);
    EXPECT_NEAR(h.object("Wheel").localRotation() - afterFirstFrame, 90, 1e-2);
}

TEST_F(DecorationTest, ASpinAboutYShowsTheSpriteNarrowingAndTurningOver) {
    loadTestScene([] {
        auto& coin = platform::engine().CreateObject("Coin");
        coin.setLocalScale({2, 3, 1});
        coin.addComponent<ObjectSpin>().DegreesY = 180;
    });
    h.step(29); // 30 frames since start: 90 degrees
    // At 180 degrees a second a frame turns 3 degrees. The width follows the cosine: 2 × cos 90°
    // is 0 after 30 frames, and 2 × cos 180° is -2 after 60, while height and flat rotation stay
    // as they were.
    EXPECT_NEAR(h.object("Coin").localScale().x, 0, 1e-2);
    h.step(30);
    EXPECT_NEAR(h.object("Coin").localScale().x, -2, 1e-2) << "seen from the back";
    EXPECT_FLOAT_EQ(h.object("Coin").localScale().y, 3);
    EXPECT_EQ(h.object("Coin").localRotation(), 0);
}

TEST_F(DecorationTest, MultiRezFixesThePortraitAspect) {
    loadTestScene([] {
        // Starts from a landscape aspect so that the portrait value, 9 / 16 = 0.5625, has to come
        // from the component.
        platform::Camera::main()->aspect = 16.0f / 9.0f;
        platform::engine().CreateObject("Rez").addComponent<multiRez>();
    });
    EXPECT_FLOAT_EQ(platform::Camera::main()->aspect, 0.5625f);
}

TEST_F(DecorationTest, TheScreenHelperSetsOrientationAndFrameRateEachTimeItIsShown) {
    // A value other than 60 beforehand shows that the component sets the rate itself.
    platform::Screen::targetFrameRate = 30;
    loadTestScene([] { platform::engine().CreateObject("Screen").addComponent<PotraitKroScreneko>(); });
    EXPECT_EQ(platform::Screen::orientation, platform::Screen::Orientation::Landscape);
    EXPECT_EQ(platform::Screen::targetFrameRate, 60);

    auto& object = h.object("Screen");
    // Hiding and showing the object again, without a reload, must apply the changed flag; work
    // done just once at start would leave the screen in landscape.
    object.SetActive(false);
    object.get<PotraitKroScreneko>()->isPotrait = true;
    object.SetActive(true);
    EXPECT_EQ(platform::Screen::orientation, platform::Screen::Orientation::Portrait);
}

} // namespace
