/*
 * Checks the decision whether a window must be drawn again: a frame's items, labels, camera and
 * viewport go to one `RedrawCheck`, which answers true when they differ from what it was given
 * last. Asking also remembers the frame, so the order of calls matters, and several tests ask
 * twice to see the answer turn false. `stillFrame` yields equal values at every call, so a later
 * true answer comes from what the test altered in between.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/redraw_check.hpp"

namespace {

using platform::DrawItem;
using platform::DrawList;
using platform::GuiLabel;
using platform::sdl::RedrawCheck;
using platform::sdl::Viewport;

struct Frame {
    DrawList items;
    std::vector<GuiLabel> labels;
    Viewport viewport{0, 0, 450, 800};
};

// Built anew on each call, so a false answer shows that frames are compared by content and not by
// address. Item 0 is a sprite and item 1 a text; the table of changes below relies on these
// places.
Frame stillFrame() {
    Frame f;
    DrawItem pawn;
    pawn.sprite = "Pawn/Red";
    pawn.position = {1, 2, 0};
    DrawItem title;
    title.kind = DrawItem::Kind::Text;
    title.text = "Tablorix";
    f.items = {pawn, title};
    f.labels = {GuiLabel{10, 20, "Quit?", {}}};
    return f;
}

class RedrawCheckTest : public ::testing::Test {
protected:
    RedrawCheckTest() {
        auto& object = engine.CreateObject("Main Camera");
        object.setTag("MainCamera");
        camera = &object.addComponent<platform::Camera>();
    }
    bool changed(const Frame& f) { return check.changed(f.items, f.labels, camera, f.viewport); }

    platform::Engine engine;
    platform::Camera* camera = nullptr;
    RedrawCheck check;
};

TEST_F(RedrawCheckTest, FirstFrameIsDrawnAndTheSameFrameAgainIsNot) {
    EXPECT_TRUE(changed(stillFrame()));
    EXPECT_FALSE(changed(stillFrame()));
    EXPECT_FALSE(changed(stillFrame()));
}

TEST_F(RedrawCheckTest, AnyVisibleChangeIsDrawn) {
    const std::pair<const char*, std::function<void(Frame&)>> changes[] = {
        {"sprite moved", [](Frame& f) { f.items[0].position.x += 0.01f; }},
        {"sprite swapped", [](Frame& f) { f.items[0].sprite = "Pawn/Blue"; }},
        {"tint", [](Frame& f) { f.items[0].color.a = 0.5f; }},
        {"scale", [](Frame& f) { f.items[0].scale.y = 1.1f; }},
        {"rotation", [](Frame& f) { f.items[0].rotation = 5; }},
        {"text", [](Frame& f) { f.items[1].text = "Tablorix!"; }},
        {"bold", [](Frame& f) { f.items[1].bold = true; }},
        {"hidden", [](Frame& f) { f.items.pop_back(); }},
        {"draw order", [](Frame& f) { std::swap(f.items[0], f.items[1]); }},
        {"label text", [](Frame& f) { f.labels[0].text = "Quit"; }},
        {"label colour", [](Frame& f) { f.labels[0].style.textColor.g = 0; }},
        {"no label", [](Frame& f) { f.labels.clear(); }},
        {"window resized", [](Frame& f) { f.viewport.w = 451; }},
    };
    for (const auto& [what, change] : changes) {
        RedrawCheck fresh;
        // Forgets the case before, so the first call answers true as for a new window and the
        // change is measured against the still frame alone.
        check = fresh;
        ASSERT_TRUE(changed(stillFrame()));
        Frame f = stillFrame();
        change(f);
        EXPECT_TRUE(changed(f)) << what;
        EXPECT_FALSE(changed(f)) << what;
    }
}

TEST_F(RedrawCheckTest, CameraMovingOrChangingBackgroundIsDrawn) {
    ASSERT_TRUE(changed(stillFrame()));
    camera->gameObject().setLocalPosition({1, 0, -10});
    EXPECT_TRUE(changed(stillFrame()));
    camera->backgroundColor = platform::Color::rgb(0x123456);
    EXPECT_TRUE(changed(stillFrame()));
    // Losing the camera counts as a change too, with items, labels and viewport as before.
    EXPECT_TRUE(check.changed(stillFrame().items, stillFrame().labels, nullptr, stillFrame().viewport));
}

TEST_F(RedrawCheckTest, LostWindowContentIsDrawnAgain) {
    ASSERT_TRUE(changed(stillFrame()));
    check.invalidate();
    EXPECT_TRUE(changed(stillFrame()));
    EXPECT_FALSE(changed(stillFrame()));
}

} // namespace
