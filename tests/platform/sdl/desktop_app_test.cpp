/*
 * Runs the desktop application frame by frame without a display and checks its window, input,
 * quitting and sound. A typical test builds the app on the fixture's engine, runs one frame to get
 * the scene going, then resizes the window or pushes an SDL event and runs another. The result of
 * runFrame says whether the loop goes on. The picture keeps a 9 to 16 shape, or 16 to 9 in
 * landscape, and the expected sizes and touch positions follow from that.
 */
#include <SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "art/sprite_names.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "platform/sdl/scoped_env.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/services/app.hpp"

namespace {

using platform::sdl::DesktopApp;

// The desktop loop on SDL's dummy video driver: a real window and event queue, drawn by the software
// renderer, shown nowhere.
class DesktopAppTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so both drivers are chosen by the time
    // SDL_Init is called.
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};

    DesktopAppTest() {
        // A request to quit is held for the whole process, so one left over from an earlier test
        // would end this test's loop early.
        platform::App::clearQuit();
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The number just has to match the one given to DesktopApp. The objects are made when the
        // scene loads, not here.
        engine.scenes().add(7, [] {
            auto& camera = platform::engine().CreateObject("Main Camera");
            camera.setTag("MainCamera");
            camera.addComponent<platform::Camera>();
            platform::engine().CreateObject("Panel").addComponent<platform::SpriteRenderer>(
                platform::Sprite::load(std::string(art::sprite::kUiPanel)), platform::Vec2{4, 4});
        });
    }
    ~DesktopAppTest() override {
        platform::App::clearQuit();
        SDL_Quit();
        // The screen size is shared as well, and the frames change it, so the design size is put
        // back for other tests.
        platform::Screen::width = 720;
        platform::Screen::height = 1280;
    }

    // SDL copies the event into its queue, so a local is enough. A failed assertion here leaves
    // this helper, not the test that called it.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    platform::Engine engine;
};

TEST_F(DesktopAppTest, OpensThePortraitWindowWithTheFirstSceneAndItsViewport) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok()) << SDL_GetError();
    EXPECT_TRUE(app.runFrame());
    EXPECT_NE(engine.Find("Panel"), nullptr);
    EXPECT_EQ(engine.clock().frameCount, 1);
    EXPECT_EQ(platform::Screen::width, 450);
    EXPECT_EQ(platform::Screen::height, 800);
}

TEST_F(DesktopAppTest, WideningTheWindowSwitchesToTheLandscapeDesignInTheNextFrame) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok());
    ASSERT_TRUE(app.runFrame());
    // Counts on the app's window being the first one created since SDL_Init.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // The viewport is the largest picture of the right shape that fits. 600 x 800 gives 800 * 9 /
    // 16 = 450 wide, and the square window counts as landscape, with 900 * 9 / 16 = 506.25 kept as
    // 506.
    const struct {
        int w, h;
        platform::Arrangement arrangement;
        int viewportW, viewportH;
    } sizes[] = {
        {1280, 720, platform::Arrangement::Landscape, 1280, 720},
        {600, 800, platform::Arrangement::Portrait, 450, 800},
        {900, 900, platform::Arrangement::Landscape, 900, 506},
    };
    for (const auto& size : sizes) {
        SDL_SetWindowSize(window, size.w, size.h);
        ASSERT_TRUE(app.runFrame());
        EXPECT_EQ(platform::Screen::arrangement(), size.arrangement) << size.w << " x " << size.h;
        EXPECT_EQ(platform::Screen::width, size.viewportW) << size.w << " x " << size.h;
        EXPECT_EQ(platform::Screen::height, size.viewportH) << size.w << " x " << size.h;
    }
}

TEST_F(DesktopAppTest, FingerOnTheWindowReachesTheGameAsATouch) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok());
    ASSERT_TRUE(app.runFrame());
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    push(down);
    ASSERT_TRUE(app.runFrame());
    ASSERT_EQ(engine.input().touchCount(), 1);
    // SDL gives a finger as fractions of the window from the top left, while touches are in pixels
    // from the bottom left: 0.5 * 450 = 225 and (1 - 0.25) * 800 = 600.
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.x, 225);
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.y, 600);
    EXPECT_TRUE(engine.input().pointerWentDown());
}

// A window taller than the design draws it between bars; a finger lands where it touched the window,
// whatever the viewport of the frame drawn before it.
TEST_F(DesktopAppTest, FingerOnALetterboxedWindowLandsWhereItTouched) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok());
    ASSERT_TRUE(app.runFrame());
    SDL_SetWindowSize(app.window(), 450, 1000); // 100 pixels of bar above and below
    ASSERT_TRUE(app.runFrame());
    ASSERT_TRUE(app.runFrame());
    ASSERT_EQ(platform::Screen::height, 800);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 5;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.2f; // 200 pixels from the top: 100 into the picture
    push(down);
    ASSERT_TRUE(app.runFrame());
    ASSERT_EQ(engine.input().touchCount(), 1);
    // There are no bars at the sides, so x is 0.25 * 450. Height counts from the bottom of the
    // picture, 800 - 100 = 700; from the bottom of the window it would be 800.
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.x, 112.5f);
    EXPECT_FLOAT_EQ(engine.input().GetTouch(0).position.y, 700);
}

TEST_F(DesktopAppTest, ClosingTheWindowEndsTheLoop) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok());
    ASSERT_TRUE(app.runFrame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(app.runFrame());
}

TEST_F(DesktopAppTest, GameAskingToQuitEndsTheLoopAfterThatFrame) {
    DesktopApp app(engine, 7);
    ASSERT_TRUE(app.ok());
    ASSERT_TRUE(app.runFrame());
    platform::App::Quit();
    EXPECT_FALSE(app.runFrame());
    // The count reaches 2, so the frame that saw the request was still run.
    EXPECT_EQ(engine.clock().frameCount, 2);
}

TEST_F(DesktopAppTest, SoundGoesBackToSilenceWhenTheAppEnds) {
    {
        DesktopApp app(engine, 7);
        ASSERT_TRUE(app.ok());
        // The cast tells which output is installed: null means the app has put its own in place of
        // the recording one. The engine outlives the app here, so the app has to undo that when it
        // ends.
        EXPECT_EQ(dynamic_cast<platform::RecordingAudioOutput*>(&engine.audio()), nullptr);
    }
    EXPECT_NE(dynamic_cast<platform::RecordingAudioOutput*>(&engine.audio()), nullptr);
}

TEST(SdlDisplay, DummyDriverIsNoDisplay) {
    // Even with a display named, SDL's dummy driver is not one.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv display("DISPLAY", ":99");
    // Without a session bus, the bus library would try to start one on that display.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    EXPECT_FALSE(platform::sdl::hasDisplay());
}

} // namespace
