#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/gpu_window.hpp"
#include "platform/sdl/scoped_env.hpp"
#include "support/board_fixture.hpp"

namespace {

// A match drawn frame after frame into one window that keeps its picture and redraws where it changed,
// as the desktop game draws, against a second window that draws each compared frame whole. The GPU
// renderer clips exactly, so the two pictures must be equal pixel for pixel.
class KeptFrame : public BoardTest {
protected:
    KeptFrame() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
    ~KeptFrame() override {
        kept.reset();
        whole.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void SetUp() override {
        // Wide and tall enough for the portrait and the landscape design.
        kept = std::make_unique<GpuWindow>(1280, 1280);
        whole = std::make_unique<GpuWindow>(1280, 1280);
        ASSERT_TRUE(kept->ok() && whole->ok()) << SDL_GetError();
        ASSERT_TRUE(kept->drawer().keepsFrames());
    }

    /// Runs `frames` frames, each drawn in the kept window as the desktop loop draws; every third one
    /// (and the last) is also drawn whole and the two pictures compared.
    void play(int frames, const std::string& what) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            h.step();
            if (i % 3 == 2 || i + 1 == frames) compare(what + ", frame " + std::to_string(i));
            else kept->draw();
        }
    }
    /// Plays until `done` holds, at most `frames` frames.
    void playUntil(const std::function<bool()>& done, int frames, const std::string& what) {
        for (int i = 0; i < frames && !done() && !HasFatalFailure(); ++i) play(1, what);
        ASSERT_TRUE(done()) << what << " did not end";
    }

    void compare(const std::string& what) {
        kept->draw();
        whole->drawer().forgetKeptFrame();
        whole->draw();
        ++compared;
        if (kept->drawer().lastRedrawnShare() < 0.25) ++partial;
        const std::vector<std::uint32_t> a = kept->picture(), b = whole->picture();
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if ((a[i] & 0xFFFFFFu) != (b[i] & 0xFFFFFFu) && differing++ == 0) first = i;
        const auto width = static_cast<std::size_t>(platform::Screen::width);
        ASSERT_EQ(differing, 0u) << what << ": first at (" << first % width << ", " << first / width << ")";
    }

    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<GpuWindow> kept, whole;
    int compared = 0, partial = 0;
};

TEST_F(KeptFrame, AMatchRedrawnWhereItChangedLooksAsIfDrawnWhole) {
    start({U, C, C, C});
    place(R, 0, 10);
    play(45, "the turn glow breathing");
    ASSERT_FALSE(HasFatalFailure());

    h.forceDice(4, 6);
    h.tap("DiceRed");
    const int dispatched = eventCount("dispatch");
    playUntil([&] { return eventCount("dispatch") > dispatched; }, 600, "the dice rolling");
    h.tap(pawnName(R, 0));
    play(20, "the chooser opening");
    h.tap("Die1Button");
    const int stopped = eventCount("stop");
    playUntil([&] { return eventCount("stop") > stopped; }, 600, "the pawn walking");
    play(400, "the computers playing");
    ASSERT_FALSE(HasFatalFailure());

    h.pressBack();
    play(30, "the pause dialog opening");
    h.pressBack();
    play(10, "the pause dialog closed");
    h.resize(1280, 720);
    play(60, "the landscape board");
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_GT(partial, compared / 2) << "most frames are redrawn only where they changed";
}

} // namespace
