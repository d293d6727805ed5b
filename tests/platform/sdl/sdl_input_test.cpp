/*
 * Feeds hand-made SDL events to an `InputFeeder` and reads the outcome from `Input`, with no
 * window or device involved. `feed` translates one event with the given mapping, tells whether it
 * was used, and leaves it in `Input`; the tests call `beginFrame` before they look at the outcome.
 * Presses and releases are checked frame by frame, so the place of each `beginFrame` between the
 * feeds is part of the test. A feeder also remembers which fingers are down, which is why tests
 * with separate stories start with a new one.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/sdl/sdl_input.hpp"

namespace {

using platform::Input;
using platform::TouchPhase;
using platform::sdl::InputFeeder;
using platform::sdl::PointerMapping;

// A window of 800 × 800 on a screen of twice the density: 1600 × 1600 pixels, the design letterboxed to
// 900 × 1600 from x = 350.
const PointerMapping kSquareHighDensity{{800, 800}, {1600, 1600}, {350, 0, 900, 1600}};

// SDL gives finger places as fractions of the window, 0 to 1 from the top-left, unlike the mouse's
// window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The default `which` of 0 stands for a real mouse; `SDL_TOUCH_MOUSEID` marks an event that SDL
// made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Modifiers stay 0; a test that needs Shift sets `keysym.mod` itself.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlInputMapping, WindowPointsBecomeViewportPixelsFromTheBottomLeft) {
    struct Case {
        float wx, wy, vx, vy;
    };
    const Case cases[] = {
        {175, 800, 0, 0},      // bottom-left corner of the viewport
        {625, 0, 900, 1600},   // top-right corner
        {400, 400, 450, 800},  // the middle
        {100, 400, -150, 800}, // on the left bar: outside the viewport, so no tap target is under it
    };
    for (const Case& c : cases) {
        // The point is scaled to output pixels, moved by the viewport's left edge and flipped,
        // since y grows upwards here. For (625, 0) that is 625 * 2 - 350 = 900 and 1600 - 0 * 2 =
        // 1600. Points on the bars are not clamped: x = 100 gives 200 - 350 = -150.
        const platform::Vec2 p = kSquareHighDensity.fromWindow(c.wx, c.wy);
        EXPECT_FLOAT_EQ(p.x, c.vx) << c.wx << "," << c.wy;
        EXPECT_FLOAT_EQ(p.y, c.vy) << c.wx << "," << c.wy;
    }
}

TEST(SdlInputMapping, FingerAtAWindowPointIsATouchAndThePrimaryPointer) {
    Input input;
    InputFeeder feeder;
    // 3/4 across and 1/4 down the window: output pixel (1200, 400).
    EXPECT_TRUE(feeder.feed(finger(SDL_FINGERDOWN, 7777777, 0.75f, 0.25f), kSquareHighDensity, input));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    const platform::Touch& touch = input.GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.fingerId, 0); // SDL's large finger id becomes a small one
    EXPECT_FLOAT_EQ(touch.position.x, 1200 - 350);
    EXPECT_FLOAT_EQ(touch.position.y, 1600 - 400);
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 850);
    EXPECT_FLOAT_EQ(input.pointerPosition().y, 1200);

    // A lifted finger is still listed for one frame, in phase `Ended`, so the game can see where
    // it left.
    feeder.feed(finger(SDL_FINGERUP, 7777777, 0.75f, 0.25f), kSquareHighDensity, input);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.pointerWentUp());
}

TEST(SdlInputMapping, SecondFingerGetsTheNextIdAndAFreedIdIsReused) {
    Input input;
    InputFeeder feeder;
    feeder.feed(finger(SDL_FINGERDOWN, 500, 0.5f, 0.5f), kSquareHighDensity, input);
    feeder.feed(finger(SDL_FINGERDOWN, 900, 0.6f, 0.5f), kSquareHighDensity, input);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);

    feeder.feed(finger(SDL_FINGERUP, 500, 0.5f, 0.5f), kSquareHighDensity, input);
    // This frame reports the first finger as ended; its id 0 is then free for the finger that
    // comes next.
    input.beginFrame();
    feeder.feed(finger(SDL_FINGERDOWN, 1234, 0.4f, 0.5f), kSquareHighDensity, input);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // Places in the list and finger ids are separate things: the finger that stayed down now
    // stands first with id 1, and the new one comes second with the reused id 0. Code that follows
    // a finger must go by the id.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
}

TEST(SdlInputMapping, LeftMouseButtonIsThePointerWithoutTouches) {
    Input input;
    InputFeeder feeder;
    EXPECT_TRUE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 600), kSquareHighDensity, input));
    input.beginFrame();
    EXPECT_TRUE(input.pointerWentDown());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.touchCount(), 0);
    // Window point (400, 600) is output pixel (800, 1200), which the mapping turns into (450, 400)
    // in the viewport.
    EXPECT_FLOAT_EQ(input.pointerPosition().x, 800 - 350);
    EXPECT_FLOAT_EQ(input.pointerPosition().y, 1600 - 1200);

    feeder.feed(mouseButton(SDL_MOUSEBUTTONUP, 400, 600), kSquareHighDensity, input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerWentUp());
    EXPECT_FALSE(input.pointerHeld());
}

// SDL can send a mouse event along with each touch. The finger event already moves the pointer, so
// taking both would count one tap twice; a right click must not act as a tap either.
TEST(SdlInputMapping, MouseEventsMadeUpFromTouchesAndOtherButtonsAreDropped) {
    Input input;
    InputFeeder feeder;
    EXPECT_FALSE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 600, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                             kSquareHighDensity, input));
    EXPECT_FALSE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 400, 600, SDL_BUTTON_RIGHT), kSquareHighDensity, input));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(feeder.feed(motion, kSquareHighDensity, input));
    input.beginFrame();
    EXPECT_FALSE(input.pointerWentDown());
    EXPECT_FALSE(input.pointerHeld());
}

TEST(SdlInputMapping, EscapeAndThePlatformBackKeyAreTheBackKeyWithoutRepeats) {
    // Each key gets its own `Input` and feeder, so a press left over from Escape cannot make the
    // second key pass.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Input input;
        InputFeeder feeder;
        EXPECT_TRUE(feeder.feed(key(SDL_KEYDOWN, sym), kSquareHighDensity, input));
        input.beginFrame();
        EXPECT_TRUE(input.backWentDown());

        // The last argument marks the event as a repeat, which SDL sends while a key is held; it
        // must not count as a new press.
        feeder.feed(key(SDL_KEYDOWN, sym, 1), kSquareHighDensity, input);
        input.beginFrame();
        EXPECT_FALSE(input.backWentDown()) << "a held key repeats, the back key does not";

        feeder.feed(key(SDL_KEYUP, sym), kSquareHighDensity, input);
        input.beginFrame();
        EXPECT_TRUE(input.backWentUp());
    }
    Input input;
    InputFeeder feeder;
    EXPECT_FALSE(feeder.feed(key(SDL_KEYDOWN, SDLK_a), kSquareHighDensity, input)) << "a key the game does not answer";
}

// The keypad's Enter and 2 stand for the same keys as the main ones, so the game need not tell
// them apart. Tab is the one key here whose meaning depends on a modifier: with left Shift it
// arrives as `BackTab` instead of `Tab`.
TEST(SdlInputMapping, PlayKeysArriveOncePerPressAndShiftTabIsBackTab) {
    using platform::Key;
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        Key key;
    } cases[] = {
        {SDLK_SPACE, 0, Key::Space},
        {SDLK_RETURN, 0, Key::Enter},
        {SDLK_KP_ENTER, 0, Key::Enter},
        {SDLK_TAB, 0, Key::Tab},
        {SDLK_TAB, KMOD_LSHIFT, Key::BackTab},
        {SDLK_UP, 0, Key::Up},
        {SDLK_DOWN, 0, Key::Down},
        {SDLK_LEFT, 0, Key::Left},
        {SDLK_RIGHT, 0, Key::Right},
        {SDLK_1, 0, Key::Digit1},
        {SDLK_KP_2, 0, Key::Digit2},
    };
    for (const auto& c : cases) {
        Input input;
        InputFeeder feeder;
        SDL_Event down = key(SDL_KEYDOWN, c.sym);
        // Set on the press and copied to the repeat, but not on the release below, as when Shift
        // is let go before Tab.
        down.key.keysym.mod = c.mod;
        EXPECT_TRUE(feeder.feed(down, kSquareHighDensity, input));
        input.beginFrame();
        EXPECT_TRUE(input.keyWentDown(c.key)) << c.sym;
        if (c.key == Key::BackTab) {
            EXPECT_FALSE(input.keyWentDown(Key::Tab)) << "Shift+Tab is not also Tab";
        }

        SDL_Event held = down;
        held.key.repeat = 1;
        feeder.feed(held, kSquareHighDensity, input);
        // The repeat and the release fall into one frame, which must report no press of any key:
        // neither event may count as one.
        feeder.feed(key(SDL_KEYUP, c.sym), kSquareHighDensity, input);
        input.beginFrame();
        EXPECT_FALSE(input.anyKeyWentDown()) << "a held key does not repeat, " << c.sym;
    }
}

} // namespace
