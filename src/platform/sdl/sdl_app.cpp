#include "platform/sdl/sdl_app.hpp"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/engine/camera.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "platform/sdl/library_logs.hpp"
#include "platform/sdl/offscreen_target.hpp"
#include "platform/sdl/png_writer.hpp"
#include "platform/sdl/window_memory.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"

namespace platform::sdl {

namespace {

bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

/// Why each display named in the environment does not open, in SDL's words.
std::string namedDisplayErrors() {
    std::string errors;
    for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        if (!hasEnv(variable)) continue;
        if (SDL_VideoInit(driver) == 0) {
            SDL_VideoQuit();
            continue;
        }
        if (!errors.empty()) errors += "; ";
        errors += std::string(variable) + "=" + std::getenv(variable) + ": " + SDL_GetError();
    }
    return errors;
}

} // namespace

int runDesktop(Engine& engine, int firstScene, std::optional<int> frames, std::optional<PictureSize> size) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError("sdl", std::string("no window: ") + SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        WindowShape shape = rememberedShape(preferences(), displayBounds());
        if (size) {
            shape.width = size->width;
            shape.height = size->height;
        }
        DesktopApp app(engine, firstScene, shape);
        if (app.ok()) {
            for (int shown = 0; (!frames || shown < *frames) && app.runFrame(); ++shown) app.waitForNextFrame();
            rememberShape(preferences(), app.windowShape());
        } else {
            logError("sdl", std::string("no window: ") + SDL_GetError());
            code = 1;
        }
    }
    SDL_Quit();
    return code;
}

DisplayCheck checkDisplay() {
    if (!hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) return {};
    routeLibraryLogs();
    DisplayCheck check;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        check = {DisplayCheck::Result::Broken, SDL_GetError()};
    } else {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const bool real = driver != "dummy" && driver != "offscreen";
        // Starting video again for the window would cost as much as this check did: it stays started.
        if (real) return {DisplayCheck::Result::Usable, {}};
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL falls back to its offscreen driver when the named display is gone; only a driver asked for
        // by name (tests ask for the dummy one) means there is meant to be no display.
        if (!hasEnv("SDL_VIDEODRIVER")) check = {DisplayCheck::Result::Broken, namedDisplayErrors()};
    }
    // Nothing else of SDL in use: let go of what video brought up with it (the session bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return check;
}

bool hasDisplay() { return checkDisplay().result == DisplayCheck::Result::Usable; }

bool renderScreenshot(Engine& engine, int scene, const std::string& pngPath, int frames, PictureSize size,
                      const ScreenshotStep& before) {
    OffscreenTarget target(size.width, size.height);
    if (!target.ok()) {
        logError("sdl", std::string("no offscreen renderer: ") + SDL_GetError());
        return false;
    }
    useViewport(target.viewport());
    HeadlessBackend backend(engine);
    if (!engine.loadSceneNow(scene)) {
        logError("sdl", "there is no scene " + std::to_string(scene));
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
