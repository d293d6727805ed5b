/*
 * Plays keyframed clips on a scene object, one `advance` per time step. Each step first turns a
 * pending trigger into a clip start, falls back to the default clip when none is current, then
 * moves `time_` on, poses the object and sends the events passed on the way. `fresh_` travels with
 * a clip start, so that events lying exactly at the start time are not missed.
 */
#include "platform/animator.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/sprite_renderer.hpp"

namespace platform {
namespace {

// Keys must be in ascending time, since the last one at or before `t` and the first one after it
// are taken as neighbours. Keys without the channel are skipped, so each channel blends over its
// own gaps. With values 2 at time 0 and 6 at time 1, `t` = 0.25 gives 3; outside the keys the
// nearest value holds.
template <class T, class Get> std::optional<T> sample(const std::vector<Keyframe>& keys, float t, Get get) {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const auto& k : keys) {
        if (!get(k)) continue;
        if (k.time <= t) before = &k;
        else if (!after) after = &k;
    }
    if (!before && !after) return std::nullopt;
    if (!before) return *get(*after);
    if (!after || after->time <= before->time) return *get(*before);
    const float u = (t - before->time) / (after->time - before->time);
    const T a = *get(*before);
    const T b = *get(*after);
    if constexpr (std::is_same_v<T, float>) {
        return a + (b - a) * u;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return a + (b - a) * u;
    } else {
        return Color{a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
    }
}

} // namespace

void Animator::OnEnable() { fresh_ = true; }

// Takes effect at the next `advance`; a second trigger set before then replaces the first.
void Animator::SetTrigger(const std::string& trigger) { pendingTrigger_ = trigger; }

void Animator::Play(const std::string& clip) {
    current_ = clip;
    time_ = 0;
    fresh_ = true;
}

void Animator::advance(float dt) {
    if (pendingTrigger_) {
        auto it = triggers.find(*pendingTrigger_);
        if (it == triggers.end()) logError("Animator on \"" + gameObject().name() + "\" has no trigger " + *pendingTrigger_);
        else Play(it->second);
        pendingTrigger_.reset();
    }
    if (current_.empty()) {
        if (defaultClip.empty()) return;
        Play(defaultClip);
    }
    auto it = clips.find(current_);
    if (it == clips.end()) {
        logError("Animator on \"" + gameObject().name() + "\" has no clip " + current_);
        // Clearing the name lets the next `advance` fall back to the default clip.
        current_.clear();
        return;
    }
    const AnimationClip& clip = it->second;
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
        // A wrap is split in two so events on both sides of the seam fire: with duration 1, a step
        // from 0.9 to 1.2 covers 0.9 to 1, then 0 to 0.2 with time 0 included.
        fireEvents(clip, from, clip.duration, includeFrom);
        while (time_ >= clip.duration) time_ -= clip.duration;
        fireEvents(clip, 0, time_, true);
        apply(clip, time_);
        return;
    }
    // A one-shot clip ends: its last pose stays, its remaining events fire once, then the default clip resumes.
    apply(clip, clip.duration);
    // The state is reset before the events go out, because a handler may call `Play`; resetting
    // afterwards would wipe out the clip it started. For the same reason the object is hidden
    // below only if `current_` is still empty.
    current_.clear();
    time_ = 0;
    fresh_ = true;
    fireEvents(clip, from, clip.duration, includeFrom);
    if (clip.hideAtEnd && current_.empty()) gameObject().SetActive(false);
}

void Animator::apply(const AnimationClip& clip, float t) {
    SceneObject& object = gameObject();
    if (auto p = sample<Vec3>(clip.keys, t, [](const Keyframe& k) { return k.position; })) object.setLocalPosition(*p);
    if (auto s = sample<Vec3>(clip.keys, t, [](const Keyframe& k) { return k.scale; })) object.setLocalScale(*s);
    if (auto r = sample<float>(clip.keys, t, [](const Keyframe& k) { return k.rotation; })) object.setLocalRotation(*r);
    auto* renderer = object.get<SpriteRenderer>();
    if (!renderer) return;
    if (auto c = sample<Color>(clip.keys, t, [](const Keyframe& k) { return k.tint; })) renderer->color = *c;
    // Sprites switch rather than blend: the last sprite key reached wins, and before the first one
    // the renderer keeps its sprite.
    const Keyframe* stepped = nullptr;
    for (const auto& k : clip.keys)
        if (k.sprite && k.time <= t) stepped = &k;
    if (stepped) renderer->sprite = Sprite{*stepped->sprite};
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const auto& e : clip.events) {
        // The start is excluded and the end included, so an event at 0.5 fires in the step 0.4 to
        // 0.5 and not again in 0.5 to 0.6.
        const bool due = (e.time > from || (includeFrom && e.time >= from)) && e.time <= to;
        if (due) engine().SendMessage(gameObject(), e.method);
    }
}

} // namespace platform
