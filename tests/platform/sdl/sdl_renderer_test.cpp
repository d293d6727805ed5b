/*
 * Each test places sprites, texts or labels in the scene that OffscreenScene provides, calls
 * show() to step the engine and draw one picture, and then reads pixels back. Expected colours
 * come from the panel art itself through panelMiddle() and tinted(), while inkBox() measures where
 * text landed when exact glyph pixels can't be known. The default picture is 720 by 1280, where
 * one world unit is 36 pixels and the world origin falls on pixel (360, 640). World y points up
 * and pixel y points down, so heights change sign in the expected positions.
 */
#include <algorithm>
#include <climits>
#include <functional>

#include "art/art_book.hpp"
#include "art/image.hpp"
#include "art/sprite_names.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/ui.hpp"
#include "platform/sdl/offscreen_scene.hpp"
#include "platform/sdl/offscreen_target.hpp"

namespace {

using platform::Color;
using platform::sdl::OffscreenTarget;

constexpr std::string_view kPanel = art::sprite::kUiPanel;

// The panel's own colour in its middle, where the art is flat.
std::uint32_t panelMiddle() {
    // The expected colour is read from the same art the renderer draws, so a repainted panel needs
    // no new constants here. The sample point must stay inside a flat area, because the tests
    // compare it with pixels taken from other parts of the stretched sprite.
    const art::Image& panel = art::ArtBook::shared().sprite(kPanel);
    return panel.pixel(panel.width / 2, panel.height / 2);
}

// Predicts an opaque sprite pixel under a tint by turning each float channel into a rounded byte
// and multiplying: 0.5 becomes 128 and 0.25 becomes 64. The tint's alpha is ignored and 255 used
// instead, so translucent tints need art::mix, as in the background test.
std::uint32_t tinted(std::uint32_t colour, Color tint) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return art::multiply(colour, art::argb(255, byte(tint.r), byte(tint.g), byte(tint.b)));
}

// Pixel bounds with both edges included, hence the + 1 in the sizes: columns 10 to 13 are 4 wide
// with their centre at 11.5. The starting values are inverted so that the first inked pixel sets
// all four edges. Until then right stays -1, which is what empty() looks for, and the sizes and
// centres mean nothing; tests assert that the box is not empty before using them.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    float centreX() const { return static_cast<float>(left + right) / 2; }
    float centreY() const { return static_cast<float>(top + bottom) / 2; }
};

// The box around every pixel that `inked` picks.
Box inkBox(const OffscreenTarget& target, const std::function<bool(std::uint32_t)>& inked, int width, int height) {
    Box box;
    // The caller's width and height must match the picture's, as they alone bound the scan.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (inked(target.pixel(x, y))) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The threshold leaves out pixels that are only slightly off the background, such as the faint
// outer edge of smoothed glyphs, so ink boxes follow the solid part of the letters.
bool awayFromBackground(std::uint32_t pixel) { return channelDistance(pixel, OffscreenScene::kBackground) > 80; }

// Issues one immediate-mode label whenever OnGUI runs. A test fills in the fields after adding the
// component and before show(), whose engine step is what picks them up.
class GuiLabelMaker : public platform::Component {
public:
    float x = 0, y = 0;
    std::string text;
    platform::GuiStyle style;

protected:
    void OnGUI() override { platform::Gui::Label(x, y, text, style); }
};

class SdlRendererTest : public OffscreenScene {
protected:
    // One frame of the scene, then drawn onto a picture of this size.
    OffscreenTarget& show(int width = 720, int height = 1280) {
        // The step comes first, so that objects added or changed by the test are part of the frame
        // that render() draws.
        backend.step();
        // Replacing the target destroys the previous picture, so a reference from an earlier
        // show() must not be used after the next call.
        target = std::make_unique<OffscreenTarget>(width, height);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and can't be
        // used in a function that returns a reference.
        EXPECT_TRUE(target->ok());
        target->render();
        return *target;
    }

    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(SdlRendererTest, SpriteIsDrawnTintedAtItsWorldPosition) {
    const Color tint{1.0f, 0.5f, 0.25f, 1};
    addSprite("Panel", kPanel, {5, -10, 0}, {4, 4}, tint);
    const OffscreenTarget& shot = show();
    // tinted() assumes opaque art; a see-through middle would mix in the background and make the
    // expected colours below wrong.
    ASSERT_EQ(art::alphaOf(panelMiddle()), 255u);
    // 36 pixels a unit from the middle of the picture; y grows downwards in the picture.
    EXPECT_TRUE(looksLike(shot.pixel(360 + 5 * 36, 640 + 10 * 36), tinted(panelMiddle(), tint)));
    // The sprite covers x from 468 to 612 and y from 928 to 1072, so the middle of the picture
    // must remain bare.
    EXPECT_TRUE(looksLike(shot.pixel(360, 640), OffscreenScene::kBackground));
    // 4 units wide: 72 pixels either side of its centre, not more.
    EXPECT_TRUE(looksLike(shot.pixel(540 - 60, 1000), tinted(panelMiddle(), tint), 24));
    EXPECT_TRUE(looksLike(shot.pixel(540 - 80, 1000), OffscreenScene::kBackground));
}

TEST_F(SdlRendererTest, TranslucentTintLetsTheBackgroundThrough) {
    addSprite("Panel", kPanel, {0, 0, 0}, {4, 4}, Color{1, 1, 1, 0.5f});
    const std::uint32_t pixel = show().pixel(360, 640);
    // Half alpha over the background should give the even blend of the two colours.
    EXPECT_TRUE(looksLike(pixel, art::mix(OffscreenScene::kBackground, panelMiddle(), 0.5f)));
}

TEST_F(SdlRendererTest, HigherDrawOrderIsOnTopWhateverTheCreationOrder) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    addSprite("Front", kPanel, {0, 0, 0}, {4, 4}, red, 5);
    addSprite("Back", kPanel, {1, 0, 0}, {4, 4}, blue, 1);
    const OffscreenTarget& shot = show();
    // Front covers x from 288 to 432 and Back from 324 to 468. Pixel 378 lies in both, so red must
    // win there although it was created first; pixel 447 lies in Back alone and proves that blue
    // was drawn at all.
    EXPECT_TRUE(looksLike(shot.pixel(360 + 18, 640), tinted(panelMiddle(), red)));
    EXPECT_TRUE(looksLike(shot.pixel(360 + 36 * 2 + 15, 640), tinted(panelMiddle(), blue)));
}

TEST_F(SdlRendererTest, HiddenObjectsAndSwitchedOffRenderersAreNotDrawn) {
    addSprite("Hidden", kPanel, {-4, 0, 0}, {2, 2}).SetActive(false);
    addSprite("Off", kPanel, {4, 0, 0}, {2, 2}).get<platform::SpriteRenderer>()->setEnabled(false);
    const OffscreenTarget& shot = show();
    // Both pixels are the centres of the two sprites, where either would show if it were drawn.
    EXPECT_TRUE(looksLike(shot.pixel(360 - 4 * 36, 640), OffscreenScene::kBackground));
    EXPECT_TRUE(looksLike(shot.pixel(360 + 4 * 36, 640), OffscreenScene::kBackground));
}

TEST_F(SdlRendererTest, RotationAndScaleApplyAboutTheSpriteCentre) {
    // A bar 8 units by 1, turned upright.
    addSprite("Bar", kPanel, {0, 0, 0}, {8, 1}).setLocalRotation(90);
    // A unit square at twice its size: 2 units across.
    addSprite("Square", kPanel, {-6, 6, 0}, {1, 1}).setLocalScale({2, 2, 1});
    const OffscreenTarget& shot = show();
    // Upright, the bar reaches 4 units up and down but only half a unit sideways. The point 3
    // units above the centre is therefore covered and the one 3 units to the right is bare;
    // without the rotation it would be the other way round.
    EXPECT_TRUE(looksLike(shot.pixel(360, 640 - 3 * 36), panelMiddle(), 24));
    EXPECT_TRUE(looksLike(shot.pixel(360 + 3 * 36, 640), OffscreenScene::kBackground));
    const int sx = 360 - 6 * 36, sy = 640 - 6 * 36;
    // Doubled, the square reaches 36 pixels from its centre, so 28 is inside and 44 outside. At
    // its own size it would reach only 18, and the first check would fail.
    EXPECT_TRUE(looksLike(shot.pixel(sx + 28, sy), panelMiddle(), 24));
    EXPECT_TRUE(looksLike(shot.pixel(sx + 44, sy), OffscreenScene::kBackground));
}

TEST_F(SdlRendererTest, TextIsCentredOnItsObjectAtItsLineHeight) {
    platform::SceneObject& object = engine.CreateObject("Title");
    object.setLocalPosition({0, -5, 0});
    object.addComponent<platform::TextElement>("HHHH", 2.0f, Color::white());
    const OffscreenTarget& shot = show();
    const Box ink = inkBox(shot, awayFromBackground, 720, 1280);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.centreX(), 360, 3);
    EXPECT_NEAR(ink.centreY(), 640 + 5 * 36, 8);
    // Capitals fill about three quarters of a 72-pixel line.
    EXPECT_GT(ink.height(), 40);
    // The upper bound also catches text drawn with the whole 72-pixel line as its capital height.
    EXPECT_LT(ink.height(), 64);
    // Two pixels in from the left edge at mid height is inside the first stem of the H, so the
    // pixel there should be nearly pure text colour.
    EXPECT_TRUE(looksLike(shot.pixel(static_cast<int>(ink.left) + 2, static_cast<int>(ink.centreY())), 0xFFFFFFFF, 40));
}

TEST_F(SdlRendererTest, LinesOfATextStackDownwardsAroundItsObject) {
    platform::SceneObject& object = engine.CreateObject("Lines");
    object.addComponent<platform::TextElement>("HH\nHH", 1.5f, Color::white());
    const OffscreenTarget& shot = show();
    const Box ink = inkBox(shot, awayFromBackground, 720, 1280);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.centreY(), 640, 6);
    // From the top of the first line's capitals to the foot of the second's: a line and a capital.
    const int line = static_cast<int>(1.5f * 36);
    // A line is 54 pixels here, so the ink must be taller than 81 and shorter than 108: two rows
    // of capitals, without the empty space a full second line would add.
    EXPECT_GT(ink.height(), line + line / 2);
    EXPECT_LT(ink.height(), 2 * line);
    EXPECT_TRUE(looksLike(shot.pixel(static_cast<int>(ink.centreX()), static_cast<int>(ink.centreY())),
                          OffscreenScene::kBackground))
        << "the lines stand apart";
}

TEST_F(SdlRendererTest, BoldTextIsHeavierThanRegular) {
    // The word is removed after counting so that the second run does not draw over the first. The
    // scan covers only the rows from 560 to 719, a band around the object at the origin.
    auto inkedPixels = [this](bool bold) {
        engine.CreateObject("Word").addComponent<platform::TextElement>("Tablorix", 2.0f).bold = bold;
        const OffscreenTarget& shot = show();
        int count = 0;
        for (int y = 560; y < 720; ++y)
            for (int x = 0; x < 720; ++x) count += awayFromBackground(shot.pixel(x, y));
        engine.Destroy(*engine.Find("Word"));
        return count;
    };
    const int regular = inkedPixels(false);
    const int bold = inkedPixels(true);
    // The lower bound keeps the comparison below from passing on an almost empty picture. With
    // 1000 regular pixels, bold would need more than 1250.
    EXPECT_GT(regular, 500);
    EXPECT_GT(bold, regular * 5 / 4);
}

TEST_F(SdlRendererTest, GuiLabelStandsAtItsPixelsFromTheTopLeftInItsColourAndSize) {
    auto& label = engine.CreateObject("Label").addComponent<GuiLabelMaker>();
    label.x = 40;
    label.y = 100;
    label.text = "HH";
    label.style.fontSize = 60;
    label.style.textColor = Color{0.2f, 1, 0.2f, 1};
    const OffscreenTarget& shot = show();
    const Box ink = inkBox(shot, awayFromBackground, 720, 1280);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.left, 40 + 4, 4); // the side bearing of the H
    EXPECT_GT(ink.top, 100);
    EXPECT_LT(ink.bottom, 100 + 72);
    EXPECT_NEAR(ink.height(), 0.73 * 60, 4); // DejaVu's capital height
    // The text colour as bytes: 0.2 of 255 is 51, or 0x33, in red and blue, with green full.
    EXPECT_TRUE(looksLike(shot.pixel(ink.left + 2, static_cast<int>(ink.centreY())), 0xFF33FF33, 40));
}

TEST_F(SdlRendererTest, WideOutputLetterboxesTheDesignWithDarkBarsThatNothingCovers) {
    // At 100 units square this sprite is larger than the whole output, so it would paint over the
    // bars if drawing were not confined to the viewport.
    addSprite("Everywhere", kPanel, {0, 0, 0}, {100, 100});
    addSprite("Right", kPanel, {5, 0, 0}, {1, 1}, Color{1, 0, 0, 1}, 1);
    // Wider than the portrait design, yet not wide enough for the landscape one.
    const OffscreenTarget& shot = show(800, 1000);
    // 1000 pixels high at aspect 0.5625: a viewport 563 wide, from x = 118.
    EXPECT_EQ(shot.viewport(), (platform::sdl::Viewport{118, 0, 563, 1000}));
    // Game code sees the viewport's size as the screen, not the 800 by 1000 output.
    EXPECT_EQ(platform::Screen::width, 563);
    EXPECT_EQ(platform::Screen::height, 1000);
    // The viewport covers columns 118 to 680, so two samples lie in each bar, one near the outer
    // edge and one near the picture.
    for (int x : {5, 110, 690, 795}) {
        EXPECT_LT(channelDistance(shot.pixel(x, 500), 0xFF000000), 24) << "bar at x = " << x;
    }
    EXPECT_TRUE(looksLike(shot.pixel(130, 500), panelMiddle(), 24));
    // 1000 / 35.56 = 28.1 pixels a unit.
    const int rightX = 118 + 563 / 2 + static_cast<int>(5 * 28.125f);
    // The column works out as 118 + 281 + 140 = 539, the centre of a sprite about 28 pixels wide.
    EXPECT_TRUE(looksLike(shot.pixel(rightX, 500), tinted(panelMiddle(), Color{1, 0, 0, 1})));
}

TEST_F(SdlRendererTest, TallOutputPutsBarsAboveAndBelowAndLabelsMoveWithTheViewport) {
    auto& label = engine.CreateObject("Label").addComponent<GuiLabelMaker>();
    label.text = "HH";
    label.style.fontSize = 30;
    const OffscreenTarget& shot = show(450, 1000);
    // 450 wide: a viewport 800 high, from y = 100.
    EXPECT_EQ(shot.viewport(), (platform::sdl::Viewport{0, 100, 450, 800}));
    EXPECT_LT(channelDistance(shot.pixel(225, 50), 0xFF000000), 24);
    EXPECT_LT(channelDistance(shot.pixel(225, 950), 0xFF000000), 24);
    EXPECT_TRUE(looksLike(shot.pixel(225, 500), OffscreenScene::kBackground));
    // Near-white pixels are picked instead of those away from the background, so that the black
    // bars can't stretch the box.
    const Box ink = inkBox(
        shot, [](std::uint32_t p) { return channelDistance(p, 0xFFFFFFFF) < 80; }, 450, 1000);
    ASSERT_FALSE(ink.empty());
    // The label keeps its default position at 0, 0, so ink below row 100 shows that label pixels
    // count from the viewport's corner and not from the output's.
    EXPECT_GT(ink.top, 100);
    EXPECT_LT(ink.bottom, 100 + 40);
}

} // namespace
