#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/clock.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/due_queue.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/pass_list.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/scenes.hpp"
#include "platform/engine/vec.hpp"
#include "platform/services/audio.hpp"

namespace platform {

class TapTarget;
class Animator;

/// The world: every scene object, the frame loop, named messages, delayed calls, routines and scene
/// loading. One engine is current at a time; `engine()` reaches it.
///
/// A frame runs: input snapshot, Start of new components, Update of active components in creation
/// order, due delayed calls and routines, animators, the GUI pass, then destroys and a pending scene load.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Objects
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys the object and its children at the end of the frame; lookups stop finding it at once.
    void Destroy(SceneObject& object);
    /// The first active object with this name, in creation order.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Every live object, active or not, in creation order.
    std::vector<SceneObject*> allObjects() const;
    /// Whether `object` is one of the live objects, without listing them.
    bool isLive(const SceneObject* object) const;

    // Messages, delayed calls, routines
    /// Runs `name` at once on every component of `object` that answers it; a name nobody answers is logged.
    bool SendMessage(SceneObject& object, std::string_view name);
    void Invoke(Component& target, std::string_view name, double seconds);
    void CancelInvoke(Component& target, std::string_view name = {});
    bool IsInvoking(const Component& target, std::string_view name = {}) const;
    void StartCoroutine(Component& owner, Routine routine);
    /// Runs `task` on the main thread between frames, `seconds` from now: how outside services (the ads
    /// SDK) deliver their events.
    void Post(std::function<void()> task, double seconds = 0);
    /// Delayed calls and waiting routines (posted tasks aside).
    std::size_t pendingCallCount() const;

    // Scenes
    SceneRegistry& scenes() { return scenes_; }
    /// Replaces the loaded scene at the end of this frame; objects that survive loads stay.
    std::shared_ptr<LoadOperation> LoadSceneAsync(int number);
    /// Loads a scene now, between frames (start-up and tests).
    bool loadSceneNow(int number);
    int activeScene() const { return activeScene_; }
    /// True while a scene builder runs: components added then wake when the builder has finished.
    bool building() const { return building_; }

    // Frame
    void frame(float deltaTime);
    Input& input() { return input_; }
    const Clock& clock() const { return clock_; }
    std::uint64_t nextSequence() { return ++sequence_; }
    /// Whether anything shows the frames (a window, a screenshot, a scene dump). Off, work that only
    /// changes how a frame looks (the poses of animations nothing can tap) is skipped: headless matches.
    bool presenting() const { return presenting_; }
    void setPresenting(bool on) { presenting_ = on; }
    /// Whether this frame poses the slow looping motions that nothing can tap: a window draws them in one
    /// frame of `frames` (about 20 pictures a second), which looks the same and lets it present less.
    bool slowMotionDue() const { return clock_.frameCount % slowMotionEvery_ == 0; }
    void setSlowMotionEvery(int frames) { slowMotionEvery_ = frames > 0 ? frames : 1; }

    // Queries
    TapTarget* TapTargetAt(Vec2 world, std::uint32_t layerMask = ~0u) const;
    DrawList drawList() const;

    AudioOutput& audio() { return *audio_; }
    void setAudioOutput(std::unique_ptr<AudioOutput> output) { audio_ = std::move(output); }

private:
    friend class SceneObject;
    friend class Component;

    void registerComponent(Component& component);
    void wake(Component& component);
    void sleep(Component& component);
    void updatingChanged(Component& component);
    void runStarts();
    /// Calls `hook` on the live components of `list`, dropping those whose class turned out not to have it.
    template <class Hook, class Has> void runHook(PassList& list, Hook hook, Has has);
    void runUpdates();
    void runDue();
    void runAnimators(float dt);
    void runGui();
    void flushDestroyed();
    void performLoad(int number);
    void unloadScene();
    void build(int number);
    void destroyNow(SceneObject& object);
    /// Queues a routine that has just suspended, due when its wait ends.
    void queueRoutine(std::uint64_t owner, Routine routine);
    void runWork(DueWork& work);
    Component* liveTarget(std::uint64_t component) const;

    Clock clock_;
    Input input_;
    SceneRegistry scenes_;
    std::unique_ptr<AudioOutput> audio_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    /// Names never change, so the live objects of each name are kept in creation order for `Find`.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>> named_;
    std::vector<Component*> components_;
    std::vector<TapTarget*> tapTargets_; // every control polls the point query in a frame with a press
    // The live components each per-frame pass visits; updates and GUI only once started.
    PassList animators_{[](const Component& c) { return c.live_ && !c.destroyed_; }};
    PassList updaters_{
        [](const Component& c) { return c.started_ && c.live_ && c.hasUpdate_ && c.updating_ && !c.destroyed_; }};
    PassList guis_{[](const Component& c) { return c.started_ && c.live_ && c.hasGui_ && !c.destroyed_; }};
    std::vector<Component*> pendingStarts_;
    std::unordered_map<std::uint64_t, Component*> liveComponents_;
    DueQueue due_;
    std::vector<std::shared_ptr<LoadOperation>> pendingLoads_;
    std::vector<SceneObject*> builtObjects_;
    std::uint64_t sequence_ = 0;
    int activeScene_ = -1;
    bool building_ = false;
    bool destroyPending_ = false;
    bool presenting_ = true;
    int slowMotionEvery_ = 1;
    Engine* previous_ = nullptr;
};

Engine& engine();

} // namespace platform
