#include "platform/web/browser_loop.hpp"

#include <emscripten.h>

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/desktop_app.hpp"
#include "platform/web/browser_page.hpp"

namespace platform::web {

namespace {

struct BrowserRun {
    BrowserRun(Engine& engine, int firstScene, std::function<void()> after)
        : app(engine, firstScene), afterFrame(std::move(after)) {}
    sdl::DesktopApp app;
    std::function<void()> afterFrame;
    std::uint64_t published = ~std::uint64_t{0};
};

void animationFrame(void* arg) {
    BrowserRun& run = *static_cast<BrowserRun*>(arg);
    if (!run.app.frameDue()) return;
    const bool going = run.app.runFrame();
    if (run.app.framesDrawn() != run.published) {
        run.published = run.app.framesDrawn();
        publishFramesDrawn(run.published);
    }
    if (run.afterFrame) run.afterFrame();
    if (!going) {
        emscripten_cancel_main_loop();
        showEnded();
    }
}

// The same key a phone's back button sends, pressed and let go.
void pressBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}

} // namespace

void runInBrowser(Engine& engine, int firstScene, std::function<void()> afterFrame) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tablorix: no canvas: %s\n", SDL_GetError());
        return;
    }
    // Lives as long as the page: the browser calls back into it after this returns.
    auto* run = new BrowserRun(engine, firstScene, std::move(afterFrame));
    if (!run->app.ok()) {
        std::fprintf(stderr, "tablorix: no canvas: %s\n", SDL_GetError());
        delete run;
        return;
    }
    emscripten_set_main_loop_arg(animationFrame, run, 0, 0);
}

} // namespace platform::web

/// The page's back gesture (a history step back) and its own back handling call this.
extern "C" EMSCRIPTEN_KEEPALIVE void tablorix_press_back() { platform::web::pressBack(); }

/// The page is hidden (0) or shown again (1): a hidden page asks for no frames at all.
extern "C" EMSCRIPTEN_KEEPALIVE void tablorix_set_page_shown(int shown) {
    if (shown != 0) emscripten_resume_main_loop();
    else emscripten_pause_main_loop();
}
