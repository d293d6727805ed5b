#include "platform/sdl/desktop_app.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/gui.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sprite_preparer.hpp"
#include "platform/services/app.hpp"
#include "platform/services/url_opener.hpp"

namespace platform::sdl {
namespace {

// Pulses and breathing glows need about 20 new pictures a second, not 60.
constexpr int kSlowMotionEvery = 3;

} // namespace

DesktopApp::DesktopApp(Engine& engine, int firstScene, const WindowShape& shape) : engine_(engine) {
    auto audio = std::make_unique<AudioAfterStart>([] { return std::make_unique<MixerAudioOutput>(); });
    audio_ = audio.get();
    engine_.setAudioOutput(std::move(audio));
    engine_.setSlowMotionEvery(kSlowMotionEvery);
    // The first scene is built at the window's first size before the window opens, and the pictures it
    // shows are painted on another thread while SDL brings up the window and its renderer.
    useViewport(letterbox(shape.width, shape.height));
    engine_.loadSceneNow(firstScene);
    {
        const SpritePreparer preparing(engine_.drawList());
        window_ = std::make_unique<Window>(shape);
    }
    if (!window_->ok()) return;
    renderer_ = std::make_unique<Renderer>(window_->renderer());
    useViewport(window_->viewport());
}

DesktopApp::~DesktopApp() { engine_.setAudioOutput(std::make_unique<RecordingAudioOutput>()); }

PointerMapping DesktopApp::mapping() const { return {window_->size(), window_->drawableSize(), window_->viewport()}; }

bool DesktopApp::runFrame() {
    // Sound opens in the frame after the first picture, so nothing it costs delays that picture.
    if (framesDrawn_ > 0) audio_->open();
    PointerMapping map = mapping();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET) {
            map = mapping();
            redraw_.invalidate();
            if (event.type != SDL_WINDOWEVENT) renderer_->forgetKeptFrame();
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
        SDL_RenderPresent(window_->renderer());
        ++framesDrawn_;
    }
    pacer_.endFrame();
    return !App::quitRequested();
}

} // namespace platform::sdl
