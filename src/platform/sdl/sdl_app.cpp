#include "platform/sdl/sdl_app.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/camera.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "platform/sdl/offscreen_target.hpp"
#include "platform/sdl/png_writer.hpp"

namespace platform::sdl {

namespace {

bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

int runDesktop(Engine& engine, int firstScene) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tablorix: no window: %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        DesktopApp app(engine, firstScene);
        if (app.ok()) {
            while (app.runFrame()) {
            }
        } else {
            std::fprintf(stderr, "tablorix: no window: %s\n", SDL_GetError());
            code = 1;
        }
    }
    SDL_Quit();
    return code;
}

bool hasDisplay() {
    if (!hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool real = driver != "dummy" && driver != "offscreen";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Nothing else of SDL in use: let go of what video brought up with it (the session bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return real;
}

bool renderScreenshot(Engine& engine, int scene, const std::string& pngPath, int frames, PictureSize size,
                      const ScreenshotStep& before) {
    OffscreenTarget target(size.width, size.height);
    if (!target.ok()) {
        std::fprintf(stderr, "tablorix: no offscreen renderer: %s\n", SDL_GetError());
        return false;
    }
    useViewport(target.viewport());
    HeadlessBackend backend(engine);
    if (!engine.loadSceneNow(scene)) {
        std::fprintf(stderr, "tablorix: there is no scene %d\n", scene);
        return false;
    }
    backend.step(frames);
    if (before) {
        if (!before(engine)) return false;
        backend.runFor(0.5);
    }
    target.render();
    return writePng(target.image(), pngPath);
}

} // namespace platform::sdl
