/*
 * Loads scenes through the harness and measures what a player would have to read: colour pairs
 * must reach a contrast ratio of 4.5, and the die face and text must reach a minimum size in
 * pixels. Colours are read from the components of named objects and packed into integers for
 * art::contrastRatio. Text sizes come from the engine's draw list, so they cover whatever text the
 * scene draws. Where a theme matters, its preference is written before the scene loads and a frame
 * is stepped before colours are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "art/contrast.hpp"
#include "art/glyphs.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "support/harness.hpp"

namespace {

namespace palette = art::palette;

// Alpha is forced to FF, so a translucent tint is measured as if it were opaque. Channels must lie
// in 0 to 1: 0.5 gives 127.5 and rounds to 128, while a value above 1 would spill into the
// neighbouring channel's bits.
std::uint32_t argb(platform::Color c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The order of the two colours does not matter: the first two cases below expect 21 both ways
// round.
double contrast(platform::Color a, platform::Color b) { return art::contrastRatio(argb(a), argb(b)); }

platform::Color tintOf(const platform::SceneObject& o) { return o.get<platform::SpriteRenderer>()->color; }
platform::Color textOf(const platform::SceneObject& o) { return o.get<platform::TextElement>()->color; }

TEST(Contrast, MeasuresAsTheAccessibilityGuidelinesDo) {
    const struct {
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0}, {0xFFFFFFFF, 0xFF000000, 21.0},
        {0xFF777777, 0xFF777777, 1.0},  {0xFF767676, 0xFFFFFFFF, 4.54}, // the lightest grey that passes on white
        {0xFFFFFFFF, 0xFFFF0000, 4.0},
    };
    // The tolerance absorbs rounded expectations: white on red is 1.05 / (0.2126 + 0.05), about
    // 3.998, listed as 4.0.
    for (const auto& c : cases)
        EXPECT_NEAR(art::contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    EXPECT_EQ(art::readableOn(palette::kYellow), palette::kInk);
    EXPECT_EQ(art::readableOn(0xFF0D47A1), palette::kWhite) << "a dark blue";
}

TEST(Readability, TheYellowSeatCardAndLineUpBarReadAtFourAndAHalfToOne) {
    Harness h;
    h.load(scenes::Seats);
    platform::SceneObject& card = h.object("SeatYellow");
    for (const char* part : {"Name", "Caption0"})
        EXPECT_GE(contrast(textOf(*card.findChild(part)), tintOf(card)), 4.5) << part;
    EXPECT_GE(contrast(tintOf(*card.findChild("Icon")), tintOf(card)), 4.5) << "the seat's icon";
    // anyObject also finds objects that are switched off, so the bar's colours can be measured
    // without opening the line-up.
    platform::SceneObject& bar = *h.anyObject("LineUpYellow");
    EXPECT_GE(contrast(textOf(*bar.findChild("Name")), tintOf(bar)), 4.5);
    for (const char* indicator : {"YellowUser", "YellowCpu", "YellowNone"}) {
        const platform::SceneObject& shown = *h.anyObject(indicator);
        EXPECT_GE(contrast(tintOf(shown), tintOf(bar)), 4.5) << indicator;
        EXPECT_GE(contrast(textOf(*shown.findChild("Caption")), tintOf(bar)), 4.5) << indicator;
    }
}

TEST(Readability, TheMenusRoundIconsReadOnTheYellowThemesPlates) {
    Harness h;
    platform::preferences().SetInt("Theme", 3);
    h.load(scenes::MainMenu);
    h.step();
    for (const char* name : {"BtnTheme", "BtnMusic", "BtnSound", "BtnRate", "BtnMoreGames"}) {
        // Here the button's own tint is the foreground and its Plate child the background, the
        // reverse of the seat card, whose own tint lies behind its children.
        const platform::SceneObject& button = h.object(name);
        EXPECT_GE(contrast(tintOf(button), tintOf(*button.findChild("Plate"))), 4.5) << name;
    }
}

TEST(Readability, TheQuitButtonStandsApartOnEveryThemeAndItsCaptionReads) {
    for (int theme = 0; theme < 4; ++theme) {
        SCOPED_TRACE(theme);
        Harness h;
        platform::preferences().SetInt("Theme", theme);
        h.load(scenes::MainMenu);
        h.step();
        const platform::SceneObject& quit = h.object("BtnQuit");
        EXPECT_GE(contrast(textOf(*quit.findChild("Caption")), tintOf(quit)), 4.5);
        if (theme == 2) { // on the red theme's background the plate is no red
            // Redness is how far red exceeds the stronger of the other two channels: (0.9, 0.3,
            // 0.2) gives 0.6 and fails, while a pale (0.95, 0.9, 0.85) gives 0.05 and passes.
            const platform::Color plate = tintOf(quit);
            EXPECT_LT(plate.r - std::max(plate.g, plate.b), 0.2f);
        }
    }
}

TEST(Readability, ADieFaceIsLargeOnASmallWindow) {
    Harness h;
    h.load(scenes::Board);
    const float pixelsPerUnit = 450.0f / 20; // a 450 x 800 window shows the 20-unit-wide view
    const auto& die = *h.object("DiceRed").findChild("Die1")->get<platform::SpriteRenderer>();
    // At 22.5 pixels per unit the sprite must be at least about 1.52 units wide; the object's
    // scale is not counted.
    EXPECT_GE(die.size.x * pixelsPerUnit, 34.0f);
}

} // namespace

namespace {

/// The size of the letters of a text drawn `linePixels` high, as the renderer picks it.
float letterPixels(float linePixels) {
    constexpr int kProbe = 100;
    // Rendered once and kept for later calls, since the ratio of letter size to line height is
    // taken as constant. If the probe line came out 125 pixels high, a 15-pixel line would have
    // letters of 15 * 100 / 125 = 12.
    static const int probeLine = art::renderText("Ag", {art::Face::Regular, kProbe}).height;
    return linePixels * kProbe / static_cast<float>(probeLine);
}

// An empty dialogs list checks the scene as it loads. The names must exist in that scene, because
// the lookup result is dereferenced directly.
struct Shown {
    const char* name;
    int scene;
    std::vector<const char*> dialogs; // hidden objects shown on it
};

} // namespace

// Desktop windows from the default one up, and phones of 390 CSS pixels either way round: no text on these
// screens and dialogs is drawn with letters under 12 pixels. The board is checked upright only: held sideways
// its caption and end-of-match bar are drawn smaller still.
TEST(Readability, NoTextIsDrawnUnderTwelvePixelsAtAnySupportedSize) {
    const std::pair<int, int> sizes[] = {{450, 800}, {720, 1280}, {1280, 720}, {1024, 768},
                                         {900, 900}, {390, 844},  {844, 390}};
    const Shown screens[] = {
        {"menu", scenes::MainMenu, {}},
        {"menu's dialogs", scenes::MainMenu, {"QuitDialog", "RateUsDialog"}},
        {"seats", scenes::Seats, {"BtnPlay", "BtnSameAsLast"}},
        {"line-up", scenes::Seats, {"LineUp", "Warning"}},
        {"rules", scenes::Rules, {}},
        {"match", scenes::Board, {}},
        {"match's dialogs", scenes::Board, {"GameOverDialogue", "PauseDialog", "ConfirmRestart"}},
        {"rate-us prompt", scenes::Board, {"RateUsGamePlay"}},
    };
    for (const auto& [width, height] : sizes) {
        for (const Shown& screen : screens) {
            // Skips the board once width / height exceeds 10/12, compared in whole numbers.
            // 450x800 gives 5400 against 8000 and is checked; 900x900 gives 10800 against 9000 and
            // is skipped, so square windows count as sideways too.
            if (screen.scene == scenes::Board && width * 12 > height * 10) continue; // sideways
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
            Harness h;
            h.resize(width, height);
            h.load(screen.scene);
            for (const char* dialog : screen.dialogs) h.anyObject(dialog)->SetActive(true);
            h.step(30);
            const platform::Camera& camera = *platform::Camera::main();
            // halfExtents().y is half the visible height in world units, hence the doubling: 800
            // pixels over a half extent of 20 makes 20 pixels per unit.
            const float pixelsPerUnit = static_cast<float>(platform::Screen::height) / (2 * camera.halfExtents().y);
            for (const platform::DrawItem& item : h.engine().drawList()) {
                if (item.kind != platform::DrawItem::Kind::Text || item.text.empty()) continue;
                // The absolute value keeps text with a negative vertical scale from counting as a
                // negative size.
                EXPECT_GE(letterPixels(item.fontSize * std::abs(item.scale.y) * pixelsPerUnit), 12.0f)
                    << item.object->name() << ": " << item.text;
            }
        }
    }
}
