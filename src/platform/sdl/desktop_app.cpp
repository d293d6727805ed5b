#include "platform/sdl/desktop_app.hpp"

#include "platform/app.hpp"
#include "platform/camera.hpp"
#include "platform/gui.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/url_opener.hpp"

namespace platform::sdl {

DesktopApp::DesktopApp(Engine& engine, int firstScene) : engine_(engine) {
    if (!window_.ok()) return;
    renderer_ = std::make_unique<Renderer>(window_.renderer());
    engine_.setAudioOutput(std::make_unique<MixerAudioOutput>());
    useViewport(window_.viewport());
    engine_.loadSceneNow(firstScene);
}

DesktopApp::~DesktopApp() { engine_.setAudioOutput(std::make_unique<RecordingAudioOutput>()); }

PointerMapping DesktopApp::mapping() const { return {window_.size(), window_.drawableSize(), window_.viewport()}; }

bool DesktopApp::runFrame() {
    PointerMapping map = mapping();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET) {
            map = mapping();
            redraw_.invalidate();
        }
        input_.feed(event, map, engine_.input());
    }
    if (!open) return false;
    checkOpenedUrls();

    useViewport(map.viewport);
    engine_.frame(pacer_.beginFrame());
    const DrawList items = engine_.drawList();
    const Camera* camera = Camera::main();
    if (redraw_.changed(items, Gui::labels(), camera, map.viewport)) {
        renderer_->draw(items, Gui::labels(), camera, map.viewport);
        SDL_RenderPresent(window_.renderer());
        ++framesDrawn_;
    }
    pacer_.endFrame();
    return !App::quitRequested();
}

} // namespace platform::sdl
