/*
 * Owns the scene objects and drives their components through wake, start, per-frame hooks, sleep
 * and destruction. Each frame walks pass lists that wake, runStarts and sleep keep up to date, so
 * the passes need not search all components. Calls, routines and tasks share one due queue, which
 * refers to owners by id rather than by pointer. Destroy only marks an object; flushDestroyed
 * later runs the last hooks, drops the dead from the lists and frees them. A scene load goes
 * through that same flush before the new scene is built.
 */
#include "platform/engine/engine.hpp"

#include <algorithm>
#include <limits>

#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/log.hpp"
#include "platform/services/notice.hpp"

namespace platform {
namespace {

Engine* currentEngine = nullptr;
constexpr double kDueSlack = 1e-6; // app time accumulates 1/60 steps; a due time may sit a hair above it

} // namespace

// An Engine must exist before this is called, as the pointer is followed without a check.
Engine& engine() { return *currentEngine; }

// The engine that was current is remembered and comes back when this one is destroyed, so nested
// engines must end in reverse order of creation.
Engine::Engine() : audio_(std::make_unique<RecordingAudioOutput>()), previous_(currentEngine) { currentEngine = this; }

Engine::~Engine() {
    due_.clear();
    // Marked before any hook runs, so that a hook asking isLive or allObjects finds none of the
    // objects being torn down.
    for (auto& o : objects_)
        if (!o->destroyed_) o->destroyed_ = true;
    for (Component* c : components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    // A second loop, so every live component has had OnDisable before the first OnDestroy. The
    // objects, which own the components, are freed only after the lists of raw pointers are empty.
    for (Component* c : components_) c->OnDestroy();
    components_.clear();
    animators_.clear();
    tapTargets_.clear();
    updaters_.clear();
    guis_.clear();
    pendingStarts_.clear();
    named_.clear();
    objects_.clear();
    // Restored last, because hooks run above may still call engine() and must reach this one.
    currentEngine = previous_;
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nextSequence()));
    SceneObject& object = *owned;
    // The vector holds owning pointers, so the returned reference stays valid when the vector
    // grows, until the object is destroyed and flushed.
    objects_.push_back(std::move(owned));
    named_[object.name_].push_back(&object);
    if (parent) object.setParent(parent);
    if (building_) builtObjects_.push_back(&object);
    return object;
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    object.updateHierarchy();
    // Children stay in the list until the flush, so the loop is not disturbed; a child already
    // marked returns at once.
    for (SceneObject* child : object.children_) Destroy(*child);
    destroyPending_ = true;
}

SceneObject* Engine::Find(std::string_view name) const {
    const auto named = named_.find(name);
    if (named == named_.end()) return nullptr;
    for (SceneObject* o : named->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::allObjects() const {
    std::vector<SceneObject*> all;
    for (const auto& o : objects_)
        if (!o->destroyed_) all.push_back(o.get());
    return all;
}

bool Engine::isLive(const SceneObject* object) const {
    // The pointer is only compared, not followed, so a caller may ask about an object that has
    // already been freed.
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const auto& o) { return o.get() == object && !o->destroyed_; });
}

bool Engine::SendMessage(SceneObject& object, std::string_view name) {
    bool answered = false;
    // Index loop: a handler may add components to the object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->destroyed_ && c->answer(name)) answered = true;
    }
    if (!answered) logError("no component of \"" + object.name_ + "\" answers \"" + std::string(name) + "\"");
    return answered;
}

void Engine::Invoke(Component& target, std::string_view name, double seconds) {
    DueWork call;
    call.kind = DueWork::Kind::Call;
    // With zero seconds, a call asked for in Update runs in the same frame's due phase, while one
    // asked for during that phase waits a frame.
    call.due = clock_.time + seconds;
    call.owner = target.id_;
    call.name = std::string(name);
    due_.push(std::move(call));
}

namespace {

// An empty name matches every call of the component. Routines and tasks do not match, so
// CancelInvoke leaves them queued.
bool isCallOf(const DueWork& w, std::uint64_t id, std::string_view name) {
    return w.kind == DueWork::Kind::Call && w.owner == id && (name.empty() || w.name == name);
}

} // namespace

void Engine::CancelInvoke(Component& target, std::string_view name) {
    due_.eraseIf([&](const DueWork& w) { return isCallOf(w, target.id_, name); });
}

bool Engine::IsInvoking(const Component& target, std::string_view name) const {
    return due_.any([&](const DueWork& w) { return isCallOf(w, target.id_, name); });
}

std::size_t Engine::pendingCallCount() const {
    std::size_t count = 0;
    // The predicate returns false throughout, so any() visits the whole queue and serves as a
    // plain loop.
    due_.any([&](const DueWork& w) {
        if (w.kind != DueWork::Kind::Task) ++count;
        return false;
    });
    return count;
}

void Engine::StartCoroutine(Component& owner, Routine routine) {
    if (routine.done()) return;
    // The first stretch runs inside the caller's own call; a routine that finishes without waiting
    // never enters the queue.
    routine.handle.resume();
    if (!routine.done()) queueRoutine(owner.id_, std::move(routine));
}

void Engine::queueRoutine(std::uint64_t owner, Routine routine) {
    const auto& promise = routine.handle.promise();
    DueWork work;
    work.kind = DueWork::Kind::Routine;
    work.due = promise.resumeAt;
    work.dueFrame = promise.resumeFrame;
    work.owner = owner;
    work.routine = std::move(routine);
    due_.push(std::move(work));
}

void Engine::Post(std::function<void()> task, double seconds) {
    DueWork work;
    // The owner stays 0, so a task survives the destruction of components and a scene load, unlike
    // calls and routines.
    work.kind = DueWork::Kind::Task;
    work.due = clock_.time + seconds;
    work.task = std::move(task);
    due_.push(std::move(work));
}

std::shared_ptr<LoadOperation> Engine::LoadSceneAsync(int number) {
    auto op = std::make_shared<LoadOperation>();
    op->scene = number;
    pendingLoads_.push_back(op);
    return op;
}

bool Engine::loadSceneNow(int number) {
    // Checked before anything is unloaded, so an unknown number leaves the present scene standing.
    if (!scenes_.has(number)) {
        logError("scene " + std::to_string(number) + " is not in the scene list");
        return false;
    }
    performLoad(number);
    return true;
}

void Engine::registerComponent(Component& component) {
    // Objects and components draw from one rising counter, so an id also gives the creation order,
    // which tap targets and drawing use to break ties.
    component.id_ = nextSequence();
    components_.push_back(&component);
    // Found out once here, so that runAnimators can use a static cast on each frame.
    component.animator_ = dynamic_cast<Animator*>(&component) != nullptr;
    if (auto* target = dynamic_cast<TapTarget*>(&component)) tapTargets_.push_back(target);
    liveComponents_[component.id_] = &component;
    if (!building_) wake(component);
}

void Engine::wake(Component& c) {
    if (c.destroyed_ || !c.object_->activeInHierarchy()) return;
    // Awake runs once, when the object is first active, even if the component itself is switched
    // off.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is checked again because Awake may have disabled or destroyed the component, or
    // already brought it live through a nested wake.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && c.object_->activeInHierarchy()) {
        c.live_ = true;
        if (c.animator_) animators_.join(c);
        if (c.started_) {
            if (c.hasUpdate_ && c.updating_) updaters_.join(c);
            if (c.hasGui_) guis_.join(c);
        } else {
            pendingStarts_.push_back(&c);
        }
        // Called after the lists are joined, so an OnEnable that switches its own component off
        // goes through sleep and leaves them again.
        c.OnEnable();
    }
}

void Engine::sleep(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable, so a nested sleep returns at once and the hook is not run twice.
    c.live_ = false;
    if (c.animator_) animators_.leave(c);
    if (c.started_) {
        updaters_.leave(c);
        guis_.leave(c);
    }
    c.OnDisable();
}

void Engine::updatingChanged(Component& c) {
    // Turning updates on before Start, or while asleep, joins nothing here; runStarts or wake
    // reads the flag when the time comes.
    if (!c.updating_) updaters_.leave(c);
    else if (c.started_ && c.live_ && c.hasUpdate_ && !c.destroyed_) updaters_.join(c);
}

void Engine::frame(float deltaTime) {
    clock_.time += deltaTime;
    clock_.deltaTime = deltaTime;
    ++clock_.frameCount;
    input_.beginFrame();
    runStarts();
    runUpdates();
    runDue();
    runAnimators(deltaTime);
    runGui();
    flushDestroyed();
    if (!pendingLoads_.empty()) {
        // The list is taken over first, so a load requested while a scene is being built waits for
        // the next frame.
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (auto& op : loads) {
            if (!scenes_.has(op->scene)) {
                logError("scene " + std::to_string(op->scene) + " is not in the scene list");
                continue;
            }
            performLoad(op->scene);
            op->isDone = true;
        }
    }
}

void Engine::runStarts() {
    // A Start may show objects whose components then start in this same frame, before any Update.
    while (!pendingStarts_.empty()) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (Component* c : pending) {
            // A component put to sleep before its Start keeps its entry here, and waking again
            // adds another. The started check skips the duplicate, and the live check skips one
            // still asleep, which wake will queue again.
            if (c->started_ || c->destroyed_ || !c->live_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            // Only started components take part in the per-frame loops, which keep creation order.
            if (c->hasUpdate_ && c->updating_) updaters_.join(*c);
            if (c->hasGui_) guis_.join(*c);
            c->Start();
        }
    }
}

template <class Hook, class Has> void Engine::runHook(PassList& list, Hook hook, Has has) {
    list.run([&](Component& c) {
        if (!c.started_ || !c.live_ || !has(c) || !c.isActiveAndEnabled()) return;
        hook(c);
        // Tested again after the hook, since the base Update and OnGUI clear their flag when
        // called: a class without its own version is called once and then dropped.
        if (!has(c)) list.leave(c);
    });
}

void Engine::runUpdates() {
    // Read once before the pass, so all components in it are judged by the same answer.
    const bool press = input_.pressBegan();
    runHook(
        updaters_,
        [press](Component& c) {
            if (press || !c.pressOnly_) c.Update();
        },
        [](const Component& c) { return c.hasUpdate_ && c.updating_; });
}

Component* Engine::liveTarget(std::uint64_t component) const {
    auto it = liveComponents_.find(component);
    // An object marked for destruction runs nothing more, though it is freed only at the end of the frame.
    if (it == liveComponents_.end() || it->second->object_->destroyed_) return nullptr;
    return it->second;
}

void Engine::runDue() {
    // Work that is due runs earliest first and, at one time, in the order it was asked for; work asked
    // for while this phase runs waits for the next frame, as does a routine waiting for a later frame.
    const std::uint64_t limit = due_.nextOrder();
    std::vector<DueWork> notYet;
    while (!due_.empty() && due_.top().due <= clock_.time + kDueSlack) {
        DueWork work = due_.pop();
        // Held aside rather than put back at once, or the loop would pop the same due entry again
        // without end.
        if (work.order >= limit || clock_.frameCount < work.dueFrame) notYet.push_back(std::move(work));
        else runWork(work);
    }
    for (DueWork& work : notYet) due_.putBack(std::move(work));
}

void Engine::runWork(DueWork& work) {
    if (work.kind == DueWork::Kind::Task) {
        work.task();
        return;
    }
    Component* target = liveTarget(work.owner);
    // A missing owner drops the work silently. A component that is merely disabled or inactive
    // still gets its calls and routines, as liveTarget looks only at destruction.
    if (!target) return;
    if (work.kind == DueWork::Kind::Call) {
        if (!target->answer(work.name))
            logError("no component of \"" + target->gameObject().name() + "\" answers \"" + work.name + "\"");
        return;
    }
    work.routine.handle.resume();
    // A routine that waits again is pushed as new work, so it takes a fresh order behind work
    // already queued for the same time.
    if (!work.routine.done()) queueRoutine(work.owner, std::move(work.routine));
}

void Engine::runAnimators(float dt) {
    animators_.run([dt](Component& c) {
        if (c.live_ && c.isActiveAndEnabled()) static_cast<Animator&>(c).advance(dt);
    });
}

void Engine::runGui() {
    Gui::beginPass();
    runHook(
        guis_, [](Component& c) { c.OnGUI(); }, [](const Component& c) { return c.hasGui_; });
    if (noticeWaiting()) drawNotice(clock_.time, Camera::main());
}

void Engine::destroyNow(SceneObject& object) {
    // All components of the object are asleep and marked before the first OnDestroy. Their ids go
    // last, which is how flushDestroyed recognises work without an owner.
    for (auto& c : object.components_) {
        sleep(*c);
        c->destroyed_ = true;
    }
    for (auto& c : object.components_) c->OnDestroy();
    for (auto& c : object.components_) liveComponents_.erase(c->id_);
}

void Engine::flushDestroyed() {
    if (!destroyPending_) return;
    destroyPending_ = false;
    for (auto& o : objects_)
        if (o->destroyed_) destroyNow(*o);
    // From here to the erase of objects_, each list gives up its raw pointers to dying components
    // and objects; freeing the objects earlier would leave those pointers dangling.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(tapTargets_, [](TapTarget* t) { return t->destroyed_; });
    animators_.prune();
    updaters_.prune();
    guis_.prune();
    std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
    due_.eraseIf([&](const DueWork& w) { return w.owner != 0 && !liveComponents_.count(w.owner); });
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        // Only a surviving parent needs its child list mended; a dying one is freed in the same
        // flush.
        if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
        const auto named = named_.find(o->name_);
        std::erase(named->second, o.get());
        if (named->second.empty()) named_.erase(named);
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

void Engine::unloadScene() {
    for (auto& o : objects_) {
        // The topmost ancestor decides for its whole tree: a child's own persistent flag does not
        // save it under a root that lacks one.
        const SceneObject* root = o.get();
        while (root->parent_) root = root->parent_;
        if (!root->persistent_ && !o->destroyed_) Destroy(*o);
    }
    flushDestroyed();
}

void Engine::performLoad(int number) {
    unloadScene();
    build(number);
}

void Engine::build(int number) {
    activeScene_ = number;
    building_ = true;
    builtObjects_.clear();
    (*scenes_.find(number))();
    building_ = false;
    // Awake and show hooks run once the whole scene exists, in creation order, as on a scene load.
    auto built = std::move(builtObjects_);
    builtObjects_.clear();
    for (SceneObject* o : built) {
        if (o->destroyed_) continue;
        // Indexed because Awake may add components. Those wake on registration, and the second
        // wake here finds them live and does nothing.
        for (std::size_t i = 0; i < o->components_.size(); ++i) wake(*o->components_[i]);
    }
}

TapTarget* Engine::TapTargetAt(Vec2 world, std::uint32_t layerMask) const {
    TapTarget* best = nullptr;
    std::uint64_t bestSeq = 0;
    for (TapTarget* t : tapTargets_) {
        if (!(t->layer & layerMask) || !t->isActiveAndEnabled() || !t->OverlapPoint(world)) continue;
        // The highest order wins, then the newest: of order 5 id 10, order 5 id 12 and order 3 id
        // 40, the target with id 12 is returned.
        if (!best || t->order > best->order || (t->order == best->order && t->id_ > bestSeq)) {
            best = t;
            bestSeq = t->id_;
        }
    }
    return best;
}

DrawList Engine::drawList() const {
    DrawList list;
    auto placed = [](const Component& c, DrawItem::Kind kind, Color color, int order) {
        const SceneObject& o = *c.object_;
        DrawItem item;
        item.kind = kind;
        item.object = &o;
        item.position = o.position();
        item.scale = o.lossyScale();
        item.rotation = o.rotation();
        item.color = color;
        item.order = order;
        item.sequence = c.id_;
        return item;
    };
    for (Component* c : components_) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<SpriteRenderer*>(c); r && r->sprite) {
            DrawItem item = placed(*c, DrawItem::Kind::Sprite, r->color, r->order);
            item.sprite = r->sprite.path;
            item.size = r->size;
            list.push_back(std::move(item));
        } else if (auto* t = dynamic_cast<TextElement*>(c); t && !t->text.empty()) {
            DrawItem item = placed(*c, DrawItem::Kind::Text, t->color, t->order);
            item.text = t->text;
            item.fontSize = t->fontSize;
            item.bold = t->bold;
            list.push_back(std::move(item));
        }
    }
    // Low orders come first and so end up underneath; order 0 sequence 20 precedes order 1
    // sequence 4, which precedes order 1 sequence 9.
    std::stable_sort(list.begin(), list.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    return list;
}

} // namespace platform
