#include "platform/engine/animator.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"

namespace platform {
namespace {

/// The keys on each side of time `t` for one channel of a clip.
struct Span {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    void take(const Keyframe& k, float t) {
        if (k.time <= t) before = &k;
        else if (!after) after = &k;
    }
};

template <class T> T lerp(const T& a, const T& b, float u) { return a + (b - a) * u; }
template <> Color lerp(const Color& a, const Color& b, float u) {
    return Color{a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

/// The channel's value at `t`: held before the first key and after the last, blended between.
template <class T, class Get> std::optional<T> valueAt(const Span& span, float t, Get get) {
    const Keyframe* before = span.before;
    const Keyframe* after = span.after;
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    if (!after || after->time <= before->time) return *get(*before);
    const float u = (t - before->time) / (after->time - before->time);
    return lerp<T>(*get(*before), *get(*after), u);
}

bool holdsTapTarget(const SceneObject& object) {
    if (object.get<TapTarget>()) return true;
    for (const SceneObject* child : object.children())
        if (holdsTapTarget(*child)) return true;
    return false;
}

} // namespace

void Animator::OnEnable() {
    fresh_ = true;
    movesTapTargets_ = holdsTapTarget(gameObject());
}

void Animator::SetTrigger(const std::string& trigger) { pendingTrigger_ = trigger; }

void Animator::Play(const std::string& clip) {
    current_ = clip;
    playing_ = nullptr;
    time_ = 0;
    fresh_ = true;
}

void Animator::advance(float dt) {
    if (pendingTrigger_) {
        auto it = triggers.find(*pendingTrigger_);
        if (it == triggers.end())
            logError("Animator on \"" + gameObject().name() + "\" has no trigger " + *pendingTrigger_);
        else Play(it->second);
        pendingTrigger_.reset();
    }
    if (current_.empty()) {
        if (defaultClip.empty()) return;
        Play(defaultClip);
    }
    if (!playing_) {
        auto it = clips.find(current_);
        if (it == clips.end()) {
            logError("Animator on \"" + gameObject().name() + "\" has no clip " + current_);
            current_.clear();
            return;
        }
        playing_ = &it->second;
    }
    const AnimationClip& clip = *playing_;
    const float from = time_;
    const bool includeFrom = fresh_;
    fresh_ = false;
    time_ += dt * speed;
    if (time_ < clip.duration) {
        apply(clip, time_);
        fireEvents(clip, from, time_, includeFrom);
        return;
    }
    if (clip.loop && clip.duration > 0) {
        fireEvents(clip, from, clip.duration, includeFrom);
        while (time_ >= clip.duration) time_ -= clip.duration;
        fireEvents(clip, 0, time_, true);
        apply(clip, time_);
        return;
    }
    // A one-shot clip ends: its last pose stays, its remaining events fire once, then the default clip resumes.
    apply(clip, clip.duration);
    current_.clear();
    playing_ = nullptr;
    time_ = 0;
    fresh_ = true;
    fireEvents(clip, from, clip.duration, includeFrom);
    if (clip.hideAtEnd && current_.empty()) gameObject().SetActive(false);
}

void Animator::apply(const AnimationClip& clip, float t) {
    // Where nothing can be tapped a pose only shows: unseen it is left out, and a looping motion (a
    // pulse, a breathing glow, fireworks) is posed only in the frames the window gives slow motion.
    if (!movesTapTargets_ && (!engine().presenting() || (clip.loop && !engine().slowMotionDue()))) return;
    // One walk over the keys finds every channel's neighbours.
    Span position, scale, rotation, tint;
    const Keyframe* stepped = nullptr;
    for (const Keyframe& k : clip.keys) {
        if (k.position) position.take(k, t);
        if (k.scale) scale.take(k, t);
        if (k.rotation) rotation.take(k, t);
        if (k.tint) tint.take(k, t);
        if (k.sprite && k.time <= t) stepped = &k;
    }
    SceneObject& object = gameObject();
    if (auto p = valueAt<Vec3>(position, t, [](const Keyframe& k) { return k.position; })) object.setLocalPosition(*p);
    if (auto s = valueAt<Vec3>(scale, t, [](const Keyframe& k) { return k.scale; })) object.setLocalScale(*s);
    if (auto r = valueAt<float>(rotation, t, [](const Keyframe& k) { return k.rotation; })) object.setLocalRotation(*r);
    if (!tint.before && !tint.after && !stepped) return;
    auto* renderer = object.get<SpriteRenderer>();
    if (!renderer) return;
    if (auto c = valueAt<Color>(tint, t, [](const Keyframe& k) { return k.tint; })) renderer->color = *c;
    if (stepped && renderer->sprite.path != *stepped->sprite) renderer->sprite = Sprite{*stepped->sprite};
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const auto& e : clip.events) {
        const bool due = (e.time > from || (includeFrom && e.time >= from)) && e.time <= to;
        if (due) engine().SendMessage(gameObject(), e.method);
    }
}

} // namespace platform
