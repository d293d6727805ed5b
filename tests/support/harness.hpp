#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/game_start.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/vec.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/preferences.hpp"

/// Drives the game headless for tests: a fresh engine with every scene registered, process state as in
/// a fresh process, random seeded with 1, and a virtual clock of 1/60 s a frame. Taps go through the
/// same input path a finger uses.
class Harness {
public:
    /// `preferences` is the store the app runs on; by default an empty one in memory, as on a fresh install.
    explicit Harness(std::unique_ptr<platform::PreferenceStorage> preferences = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Loads scene `number` between frames and runs its first frame.
    void load(int number);
    /// The number `loadOwnScene` gives its scene.
    static constexpr int kOwnScene = 90;

    /// Loads a scene of the test's own: a main camera, a "GameManager", then what `build` adds.
    void loadOwnScene(const std::function<void()>& build);
    void step(int frames = 1);
    void runFor(double seconds);
    /// Steps frames until `done` holds or `maxSeconds` of app time pass; returns whether it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    /// A finger tap on the named active object: touch down in one frame, up in the next.
    void tap(std::string_view objectName);
    void tapWorld(platform::Vec2 world);
    /// A finger tap at a point of the drawn area, in pixels from its bottom-left corner.
    void tapPixel(platform::Vec2 pixel);
    /// The window (or the phone's screen) takes this size in pixels, and the next frame runs, as it does
    /// after a desktop window is resized: the game draws in the letterboxed area of the design that fits.
    void resize(int width, int height);
    /// Where the named active object's centre is drawn, in pixels from the drawn area's bottom-left corner.
    platform::Vec2 pixelOf(std::string_view objectName) const;
    /// A press of the back key, released in the next frame.
    void pressBack();
    /// A key press at a person's speed: down, then held for a tenth of a second.
    void pressKey(platform::Key key);
    /// The next roll of the dice shows these two values.
    void forceDice(int die1, int die2);

    bool logged(std::string_view line) const;
    /// The active object with this name; fails the test when there is none.
    platform::SceneObject& object(std::string_view name) const;
    /// Any live object with this name, shown or hidden, or null.
    platform::SceneObject* anyObject(std::string_view name) const;
    template <class T> T& component(std::string_view name) const {
        T* c = object(name).get<T>();
        if (!c) throw std::runtime_error("object has no such component: " + std::string(name));
        return *c;
    }
    /// Whether the named object exists and is active in the hierarchy.
    bool shown(std::string_view name) const;
    /// Number of draw items whose sprite path is `sprite`.
    int drawnCount(std::string_view sprite) const;

    platform::Engine& engine() { return *engine_; }
    platform::HeadlessBackend& backend() { return *backend_; }
    platform::RecordingAudioOutput& audio() { return backend_->audio(); }

private:
    std::unique_ptr<HeadlessGame> game_;
    platform::Engine* engine_ = nullptr;
    platform::HeadlessBackend* backend_ = nullptr;
};
