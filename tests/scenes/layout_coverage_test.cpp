/*
 * Opens every screen listed in screenfuls() at each window size and checks its geometry in world
 * units. Draw items, tap targets and immediate-mode labels are all reduced to a Box, so a few
 * comparisons cover clipping, overlap and centring. With a dialog open, topBlockerOrder() gives
 * the draw order that separates the dialog's own texts and controls from the dimmed screen below,
 * which is left out of the checks on reading and tapping. A new screen or dialog is covered by
 * adding an entry to the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "art/glyphs.hpp"
#include "art/sprite_names.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/ui_kit.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"

namespace {

using platform::DrawItem;
using platform::SceneObject;

// A rectangle in world units with y upwards, so top is the larger value. The slack absorbs
// rounding and works in opposite directions: inside() tolerates spilling over by 0.02, and
// overlaps() tolerates sharing 0.02. Boxes spanning 0 to 1 and 0.99 to 2 on an axis count as
// merely touching, while 0.97 to 2 would overlap.
struct Box {
    float left, bottom, right, top;
    // Clamped so that an inverted box has area 0; otherwise two negative sides would multiply into
    // a positive area.
    float area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
    bool inside(const Box& outer, float slack = 0.02f) const {
        return left >= outer.left - slack && right <= outer.right + slack && bottom >= outer.bottom - slack &&
               top <= outer.top + slack;
    }
    bool overlaps(const Box& other, float slack = 0.02f) const {
        return left < other.right - slack && other.left < right - slack && bottom < other.top - slack &&
               other.bottom < top - slack;
    }
    Box unite(const Box& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
};

// Lets failure messages print the corners, lower left first.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

Box around(platform::Vec3 centre, float w, float h) {
    return {centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2};
}

// Splits on newlines as getline does: an empty text has no lines, a blank line in the middle is
// kept, and a newline at the very end adds nothing.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

/// What an item covers as it is drawn; a text's width is measured with the game's own font.
Box drawnBox(const DrawItem& item) {
    // Scales may be negative for mirrored sprites, so their absolute value gives the size.
    // Rotation is not taken into account.
    if (item.kind == DrawItem::Kind::Sprite)
        return around(item.position, item.size.x * std::abs(item.scale.x), item.size.y * std::abs(item.scale.y));
    const float lineHeight = item.fontSize * std::abs(item.scale.y);
    float width = 0;
    const std::vector<std::string> all = lines(item.text);
    // The widest line sets the width, and every line adds one line height, centred on the object
    // as a whole.
    for (const std::string& line : all) width = std::max(width, scenes::ui::textWidth(line, lineHeight, item.bold));
    return around(item.position, width, lineHeight * static_cast<float>(all.size()));
}

// The area a tap can hit, with the offset and size scaled by the object's whole parent chain. A
// circle is taken as the square around it, which is stricter: two circles whose corners alone
// would meet count as overlapping.
Box targetBox(const platform::TapTarget& target) {
    const platform::Vec3 scale = target.gameObject().lossyScale();
    const platform::Vec3 at =
        target.gameObject().position() + platform::Vec3{target.offset.x * scale.x, target.offset.y * scale.y, 0};
    if (target.shape == platform::TapTarget::Shape::Circle)
        return around(at, 2 * target.radius * std::abs(scale.x), 2 * target.radius * std::abs(scale.y));
    return around(at, target.size.x * std::abs(scale.x), target.size.y * std::abs(scale.y));
}

// The FillsView component marks backdrops and dialog blockers, which are meant to cover the view
// and so are kept out of the content, plate and tap checks. Null is accepted and gives false.
bool fillsView(const SceneObject* object) { return object && object->get<scenes::FillsView>() != nullptr; }

/// The plate a text is written on: a button's or a panel's, when its parent is one.
const platform::SpriteRenderer* plateOf(const SceneObject& text) {
    const SceneObject* parent = text.parent();
    const auto* renderer = parent ? parent->get<platform::SpriteRenderer>() : nullptr;
    // A parent that fills the view is a backdrop and not a plate, even if it uses one of the
    // sprites below. With no plate, the text is held only to the view and to other texts.
    if (!renderer || fillsView(parent)) return nullptr;
    for (std::string_view plate :
         {art::sprite::kUiButton, art::sprite::kUiButtonRound, art::sprite::kUiPanel, art::sprite::kUiWarning})
        if (renderer->sprite.path == plate) return renderer;
    return nullptr;
}

/// The draw order of the topmost shown blocker, or -1 with no dialog open.
int topBlockerOrder(const platform::Engine& engine) {
    // Starts below the orders in use, so that with no dialog open the comparisons with
    // blockerOrder leave every item of order 0 or more in the checks.
    int order = -1;
    for (const SceneObject* object : engine.allObjects()) {
        const auto* target = object->get<platform::TapTarget>();
        if (target && target->enabled() && object->activeInHierarchy() && fillsView(object))
            order = std::max(order, target->order);
    }
    return order;
}

// One state of the game to check. An empty open function means the scene is checked as loaded, and
// an empty dialog means that no immediate-mode label may appear.
struct Screenful {
    std::string name;
    int scene;
    /// What a person does to bring the screen up after the scene has loaded.
    std::function<void(Harness&)> open;
    /// The dialog whose panel must stand centred in the view, if any.
    std::string dialog;
};

const std::vector<Screenful>& screenfuls() {
    // Built once and shared by all window sizes; each entry is played in a new Harness, so entries
    // don't depend on their order.
    static const std::vector<Screenful> all = {
        {"menu", scenes::MainMenu, {}, {}},
        {"menu with the quit dialog", scenes::MainMenu, [](Harness& h) { h.tap("BtnQuit"); }, "QuitDialog"},
        {"menu with the rate-us dialog", scenes::MainMenu, [](Harness& h) { h.pressBack(); }, "RateUsDialog"},
        {"seats", scenes::Seats, {}, {}},
        {"seats once a seat is changed", scenes::Seats, [](Harness& h) { h.tap("SeatRed"); }, {}},
        {"seats with the line-up", scenes::Seats,
         [](Harness& h) {
             setup_walk::chooseSeats(h, {1, 0, 0, 3});
         },
         "LineUp"},
        {"seats with the warning",
         scenes::Seats,
         [](Harness& h) {
             setup_walk::chooseSeats(h, {3, 0, 0, 3});
             h.tap("BtnStart");
         },
         {}},
        {"menu with a match to continue",
         scenes::MainMenu,
         [](Harness& h) {
             // Saving goes to memory, so the match to continue comes from this entry alone and no
             // file is touched.
             saved_match::install(std::make_unique<platform::MemoryPreferenceStorage>());
             h.load(scenes::Board); // its first turn is saved at once
             h.load(scenes::MainMenu);
         },
         {}},
        {"seats with the last set-up",
         scenes::Seats,
         [](Harness& h) {
             // Starting a match first gives the seats screen a last set-up to show when it is
             // loaded again.
             setup_walk::startMatch(h, {1, 0, 0, 0});
             h.step(2);
             h.load(scenes::Seats);
         },
         {}},
        {"rules", scenes::Rules, {}, {}},
        {"how to play", scenes::HowToPlay, {}, {}},
        {"match", scenes::Board, {}, {}},
        {"match with the pause dialog", scenes::Board, [](Harness& h) { h.tap("BtnPause"); }, "PauseDialog"},
        {"match with the restart question", scenes::Board,
         [](Harness& h) {
             h.tap("BtnPause");
             // Lets the pause dialog finish opening before its buttons are tapped.
             h.step(30);
             h.tap("BtnRestart");
         },
         "ConfirmRestart"},
        {"match with the leave question", scenes::Board,
         [](Harness& h) {
             h.tap("BtnPause");
             h.step(30);
             h.tap("BtnExit");
         },
         "ConfirmExit"},
        {"match with the end-of-match dialog", scenes::Board,
         [](Harness& h) {
             // Switched on directly instead of playing a match to its end; the step lets the
             // dialog start before the layout is measured.
             h.anyObject("GameOverDialogue")->SetActive(true);
             h.step();
         },
         "GameOverDialogue"},
        {"match with the rate-us prompt", scenes::Board,
         [](Harness& h) {
             h.anyObject("RateUsGamePlay")->SetActive(true);
             h.step();
         },
         "RateUsGamePlay"},
    };
    return all;
}

struct Window {
    int width, height;
    /// The share of the window the laid-out content must span, or 0 for no bound.
    float minimumShare;
};

// GoogleTest finds this by overload and prints the size, not raw bytes, when a parameterised test
// fails.
void PrintTo(const Window& w, std::ostream* os) { *os << w.width << "x" << w.height; }

class LayoutCoverage : public ::testing::TestWithParam<Window> {};

// Every screen and dialog, as a person brings it up in a window of this size: the content spans the
// window, nothing is drawn past its edge, no text runs over its plate or into another text, no two controls
// that can be tapped overlap, a dialog's blocker covers the whole view and its panel stands in the middle.
TEST_P(LayoutCoverage, EveryScreenAndDialogFillsTheWindowWithNothingOverlappingOrCutOff) {
    const Window window = GetParam();
    for (const Screenful& screen : screenfuls()) {
        SCOPED_TRACE(screen.name);
        Harness h;
        // Resized before loading, so the scene is laid out for this window from the start.
        h.resize(window.width, window.height);
        h.load(screen.scene);
        if (screen.open) screen.open(h);
        h.step(30); // dialogs finish opening
        // The layout logs a line with these words for a name it can't place, which would otherwise
        // leave an object unnoticed at a default position.
        for (const std::string& line : platform::debugLines())
            EXPECT_EQ(line.find("the layout names"), std::string::npos) << line;
        const int blockerOrder = topBlockerOrder(h.engine());

        const platform::Camera& camera = *platform::Camera::main();
        const auto [halfW, halfH] = camera.halfExtents();
        const platform::Vec3 eye = camera.gameObject().position();
        // The camera's half extents around its position give the visible world rectangle that
        // everything below is measured against.
        const Box view = around(eye, 2 * halfW, 2 * halfH);
        // Fatal, since with the wrong aspect every later comparison would be made against the
        // wrong view.
        ASSERT_NEAR(halfW / halfH, static_cast<float>(window.width) / static_cast<float>(window.height), 0.01f);

        std::vector<Box> texts;
        std::optional<Box> content;
        for (const DrawItem& item : h.engine().drawList()) {
            const Box box = drawnBox(item);
            if (fillsView(item.object)) {
                // Containment both ways means equal within the slack: the backdrop must reach
                // every edge without being larger than the view.
                EXPECT_TRUE(view.inside(box) && box.inside(view)) << item.object->name() << " " << box << " " << view;
                // Left out of the content box, which a full-view backdrop would otherwise stretch
                // to a share of 1 on its own.
                continue;
            }
            // Grows to enclose every remaining item, including those under a dialog.
            content = content ? content->unite(box) : box;
            EXPECT_TRUE(box.inside(view)) << item.object->name() << " is cut off: " << box << " in " << view;
            // Texts of the screen under an open dialog are dimmed away; the dialog's own must read.
            if (item.kind != DrawItem::Kind::Text || item.order <= blockerOrder) continue;
            if (const platform::SpriteRenderer* plate = plateOf(*item.object)) {
                const SceneObject& owner = plate->gameObject();
                const platform::Vec3 s = owner.lossyScale();
                EXPECT_TRUE(box.inside(around(owner.position(), plate->size.x * s.x, plate->size.y * s.y)))
                    << "\"" << item.text << "\" runs over " << owner.name();
            }
            // Compared with the texts collected so far, so each pair is tested once.
            for (const Box& other : texts)
                EXPECT_FALSE(box.overlaps(other)) << "\"" << item.text << "\" meets another text";
            texts.push_back(box);
        }
        ASSERT_TRUE(content.has_value());
        // Cut down to the view, so an item that spills over the edge can't raise the share.
        const Box spanned{std::max(content->left, view.left), std::max(content->bottom, view.bottom),
                          std::min(content->right, view.right), std::min(content->top, view.top)};
        // This is the share of the surrounding rectangle, not of the painted area. Content
        // reaching across 95% of the width and 90% of the height gives 0.855 and just passes a
        // minimum of 0.85.
        const float share = spanned.area() / view.area();
        EXPECT_GE(share, window.minimumShare) << "content spans " << spanned;
        RecordProperty(screen.name, std::to_string(share));

        // The controls a tap can reach: those of the topmost blocker's dialog, or the screen's own.
        std::vector<const platform::TapTarget*> targets;
        // Blockers catch taps too, but they lie behind their dialog's controls on purpose and
        // would overlap all of them.
        for (const SceneObject* object : h.engine().allObjects()) {
            const auto* target = object->get<platform::TapTarget>();
            if (target && target->enabled() && object->activeInHierarchy() && !fillsView(object))
                targets.push_back(target);
        }
        // With a dialog open, the controls at or below its blocker can't be reached and may lie
        // under the panel.
        std::erase_if(targets, [&](const platform::TapTarget* t) { return t->order <= blockerOrder; });
        if (blockerOrder < 0) {
            // Only a bare screen must offer a control here; the quit question, for one, is drawn
            // with immediate-mode labels.
            ASSERT_FALSE(targets.empty()) << "a screen with nothing to tap";
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            EXPECT_TRUE(targetBox(*targets[i]).inside(view)) << targets[i]->gameObject().name();
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(targetBox(*targets[i]).overlaps(targetBox(*targets[j])))
                    << targets[i]->gameObject().name() << " and " << targets[j]->gameObject().name();
        }
        // The labels of the immediate-mode pass (the quit question): in the view, and on the open dialog's panel.
        const float pixelsPerUnit = static_cast<float>(platform::Screen::height) / (2 * halfH);
        for (const platform::GuiLabel& label : platform::Gui::labels()) {
            float width = 0, height = 0;
            for (const std::string& line : lines(label.text)) {
                // A blank line is rendered as a single space, so that it still adds its height.
                const art::Image drawn =
                    art::renderText(line.empty() ? " " : line, {art::Face::Regular, label.style.fontSize});
                width = std::max(width, static_cast<float>(drawn.width));
                height += static_cast<float>(drawn.height);
            }
            // Labels are placed in pixels from the top left with y downwards, so they are divided
            // by the scale and subtracted from the view's top. A label at 0, 0 has its upper left
            // corner exactly on the view's.
            const Box box{view.left + label.x / pixelsPerUnit, view.top - (label.y + height) / pixelsPerUnit,
                          view.left + (label.x + width) / pixelsPerUnit, view.top - label.y / pixelsPerUnit};
            EXPECT_TRUE(box.inside(view)) << "\"" << label.text << "\" is cut off: " << box;
            ASSERT_FALSE(screen.dialog.empty()) << "a label with no dialog open";
            const SceneObject& panel = scenes::ui::box(*h.anyObject(screen.dialog));
            const auto* plate = panel.get<platform::SpriteRenderer>();
            // The text must also stay on the panel of the named dialog, whose box object needs a
            // SpriteRenderer for its size.
            EXPECT_TRUE(box.inside(around(panel.position(), plate->size.x, plate->size.y)))
                << "\"" << label.text << "\" runs over its dialog: " << box;
        }
        // Centring is required in the landscape arrangement only. It is measured from the camera's
        // position, not the world origin, so a shifted camera doesn't matter.
        if (!screen.dialog.empty() && platform::Screen::arrangement() == platform::Arrangement::Landscape) {
            const platform::Vec3 box = scenes::ui::box(*h.anyObject(screen.dialog)).position();
            EXPECT_NEAR(box.x, eye.x, 0.01f);
            EXPECT_NEAR(box.y, eye.y, 0.01f);
        }
    }
}

// Both landscape sizes must be filled to 85%; the portrait one has no minimum but passes through
// all the other checks.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutCoverage,
                         ::testing::Values(Window{1280, 720, 0.85f}, Window{1920, 1080, 0.85f}, Window{720, 1280, 0}),
                         [](const auto& info) {
                             // Names each run after its window, such as 1280x720, because test
                             // names may hold only letters, digits and underscores.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
