/*
 * Checks how a window's size and place survive in the preferences: what is read back from stored
 * lines, and what is found after rememberShape() has written them. Storage is in memory, and the
 * displays are passed in, so no real window or monitor takes part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/window_memory.hpp"
#include "platform/services/log.hpp"

namespace {

using platform::sdl::WindowShape;

// Two displays side by side, spanning x from 0 to 3199 together. A window at x = 2000 is on the
// second one, while x = 5000 is on neither.
const std::vector<SDL_Rect> kDisplays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

// An empty expected shape means the defaults. A lost display costs only the position, but a bad or
// missing side discards the whole shape, place included.
struct Kept {
    const char* name;
    const char* stored; // the preference lines
    WindowShape expected;
    bool said;
};

} // namespace

TEST(WindowMemory, TheKeptShapeComesBackAndDamagedOrLostOnesGiveTheDefaults) {
    const Kept cases[] = {
        {"nothing kept", "", {}, false},
        {"kept on the first display",
         "WindowWidth=600\nWindowHeight=500\nWindowX=40\nWindowY=30\n",
         {600, 500, SDL_Point{40, 30}},
         false},
        {"kept on the second display",
         "WindowWidth=600\nWindowHeight=900\nWindowX=2000\nWindowY=10\n",
         {600, 900, SDL_Point{2000, 10}},
         false},
        {"mostly off the edge, a corner still shown",
         "WindowWidth=600\nWindowHeight=500\nWindowX=1800\nWindowY=1000\n",
         {600, 500, SDL_Point{1800, 1000}},
         false},
        {"on a display since unplugged",
         "WindowWidth=600\nWindowHeight=500\nWindowX=5000\nWindowY=30\n",
         {600, 500, std::nullopt},
         true},
        {"a size without a place", "WindowWidth=600\nWindowHeight=500\n", {600, 500, std::nullopt}, false},
        {"too small", "WindowWidth=5\nWindowHeight=500\nWindowX=40\nWindowY=30\n", {}, true},
        {"too large", "WindowWidth=600\nWindowHeight=99999\n", {}, true},
        {"one side lost", "WindowWidth=600\n", {}, true},
    };
    for (const Kept& c : cases) {
        SCOPED_TRACE(c.name);
        platform::clearDebugLog();
        // The stored text needs its header line in front of the preference lines, so even the case
        // with nothing kept has one.
        const platform::Preferences prefs(
            std::make_unique<platform::MemoryPreferenceStorage>(std::string("tablorix-preferences 1\n") + c.stored));
        const WindowShape shape = platform::sdl::rememberedShape(prefs, kDisplays);
        EXPECT_EQ(shape.width, c.expected.width);
        EXPECT_EQ(shape.height, c.expected.height);
        // Fatal, because the position checks below read the expected position once the actual one
        // exists.
        ASSERT_EQ(shape.position.has_value(), c.expected.position.has_value());
        if (shape.position) {
            EXPECT_EQ(shape.position->x, c.expected.position->x);
            EXPECT_EQ(shape.position->y, c.expected.position->y);
        }
        EXPECT_EQ(platform::debugLines().size(), c.said ? 1u : 0u);
    }
}

TEST(WindowMemory, AKeptShapeIsWhatTheNextLaunchFinds) {
    platform::Preferences prefs(std::make_unique<platform::MemoryPreferenceStorage>());
    platform::sdl::rememberShape(prefs, {700, 640, SDL_Point{100, 200}});
    const WindowShape shape = platform::sdl::rememberedShape(prefs, kDisplays);
    EXPECT_EQ(shape.width, 700);
    EXPECT_EQ(shape.height, 640);
    ASSERT_TRUE(shape.position);
    EXPECT_EQ(shape.position->x, 100);
    EXPECT_EQ(shape.position->y, 200);
}
