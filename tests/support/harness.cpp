/*
 * Runs the whole game without a window, under a test's control. The constructor resets
 * process-wide services and creates the game; the input helpers then feed touches and keys to the
 * engine and advance it through step. Game time moves when a test runs frames, so a test must step
 * before it looks for an effect. Failed lookups mostly throw, which ends the test with a message.
 */
#include "support/harness.hpp"

#include <stdexcept>

#include "match/saved_match.hpp"
#include "platform/engine/camera.hpp"
#include "platform/sdl/viewport.hpp"
#include "platform/services/app.hpp"
#include "platform/services/log.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_list.hpp"

// The services are reset before the game is created, so it starts with nothing left by an earlier
// test. The fixed seed makes random draws repeatable, and a null storage is replaced by an empty
// one in memory.
Harness::Harness(std::unique_ptr<platform::PreferenceStorage> preferences) {
    platform::installPreferences(preferences ? std::move(preferences)
                                             : std::make_unique<platform::MemoryPreferenceStorage>());
    saved_match::install(nullptr);
    platform::clearDebugLog();
    platform::random().seed(1);
    platform::App::clearQuit();
    platform::Screen::width = 720;
    platform::Screen::height = 1280;
    game_ = std::make_unique<HeadlessGame>();
    engine_ = &game_->engine;
    backend_ = &game_->backend;
}

Harness::~Harness() {
    // The game goes first, while the services it may use during teardown are still in place.
    // Forced dice that were not drawn are then dropped, or they would turn up in the next test.
    game_.reset();
    platform::random().clearForced();
    saved_match::install(nullptr);
}

// One frame runs before returning, so the caller sees a scene that has started.
void Harness::load(int number) {
    if (!engine_->loadSceneNow(number)) throw std::runtime_error("no scene " + std::to_string(number));
    step();
}

void Harness::loadOwnScene(const std::function<void()>& build) {
    // The scene list keeps the builder, so build is captured by value.
    engine_->scenes().add(kOwnScene, [build] {
        scenes::addMainCamera();
        scenes::addGameManager();
        build();
    });
    load(kOwnScene);
}

void Harness::step(int frames) { backend_->step(frames); }
void Harness::runFor(double seconds) { backend_->runFor(seconds); }

// The condition is tested before the time limit: if it already holds, no frame runs, and success
// in the last frame still counts. Time is the engine's clock, not real time.
bool Harness::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = engine_->clock().time + maxSeconds;
    while (!done()) {
        if (engine_->clock().time >= end) return false;
        step();
    }
    return true;
}

void Harness::tap(std::string_view objectName) {
    const platform::Vec3 p = object(objectName).position();
    tapWorld({p.x, p.y});
}

void Harness::tapWorld(platform::Vec2 world) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) throw std::runtime_error("tap without a main camera");
    const platform::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    tapPixel({screen.x, screen.y});
}

// Press and release fall in separate frames so that scripts can see both; a tap thus costs two
// frames.
void Harness::tapPixel(platform::Vec2 pixel) {
    engine_->input().touchDown(0, pixel);
    step();
    engine_->input().touchUp(0, pixel);
    step();
}

void Harness::resize(int width, int height) {
    platform::sdl::useViewport(platform::sdl::letterbox(width, height));
    step();
}

platform::Vec2 Harness::pixelOf(std::string_view objectName) const {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) throw std::runtime_error("no main camera");
    const platform::Vec3 screen = camera->WorldToScreenPoint(object(objectName).position());
    return {screen.x, screen.y};
}

void Harness::pressBack() {
    engine_->input().backDown();
    step();
    engine_->input().backUp();
    step();
}

void Harness::pressKey(platform::Key key) {
    constexpr int kHeldFrames = 6;
    engine_->input().keyDown(key);
    step(kHeldFrames);
}

// Order matters: forceDice(6, 3) queues 5 and then 2.
void Harness::forceDice(int die1, int die2) {
    // The roll draws face indices, value minus one.
    platform::random().forceNext("dice", die1 - 1);
    platform::random().forceNext("dice", die2 - 1);
}

bool Harness::logged(std::string_view line) const { return platform::debugLogContains(line); }

platform::SceneObject& Harness::object(std::string_view name) const {
    platform::SceneObject* found = engine_->Find(name);
    if (!found) throw std::runtime_error("no active object named " + std::string(name));
    return *found;
}

// Unlike object(), this also finds inactive objects and returns null instead of throwing, which
// lets shown() answer false for a hidden or absent name.
platform::SceneObject* Harness::anyObject(std::string_view name) const {
    for (platform::SceneObject* o : engine_->allObjects())
        if (o->name() == name) return o;
    return nullptr;
}

bool Harness::shown(std::string_view name) const {
    const platform::SceneObject* o = anyObject(name);
    return o && o->activeInHierarchy();
}

int Harness::drawnCount(std::string_view sprite) const {
    int count = 0;
    for (const auto& item : engine_->drawList())
        if (item.sprite == sprite) ++count;
    return count;
}
