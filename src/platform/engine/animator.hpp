#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// One keyframe of a clip; only the channels it sets take part in interpolation.
struct Keyframe {
    float time = 0;
    std::optional<Vec3> position; // local
    std::optional<Vec3> scale;    // local
    std::optional<float> rotation;
    std::optional<std::string> sprite; // path for the object's sprite renderer (stepped, not blended)
    std::optional<Color> tint;
};

/// An event of a clip: at `time` the named method is sent to the animator's object as a message.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    float duration = 1;
    bool loop = false;
    bool hideAtEnd = false; // the object is hidden when a one-shot clip ends
    std::vector<Keyframe> keys;
    std::vector<AnimationEvent> events;
};

/// Plays named clips on its object: a default clip while idle, one-shot clips started by triggers.
/// Advanced by the engine once a frame after the routines, while enabled and active.
class Animator : public Component {
public:
    /// Filled when the animator is built: clips may be added later, but none is replaced or erased once
    /// the animator has played, as the playing clip is looked up once per start, not every frame.
    std::map<std::string, AnimationClip> clips;
    std::map<std::string, std::string> triggers; // trigger name -> clip name
    std::string defaultClip;                     // played, looping or not, when nothing else plays
    float speed = 1;                             // clip seconds played per second of app time

    void SetTrigger(const std::string& trigger);
    void Play(const std::string& clip);
    const std::string& currentClip() const { return current_; }
    float clipTime() const { return time_; }

    void advance(float dt);

protected:
    void OnEnable() override;

private:
    void apply(const AnimationClip& clip, float t);
    void fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::string current_;
    const AnimationClip* playing_ = nullptr; // current_'s clip, once looked up
    float time_ = 0;
    bool fresh_ = true;           // events at time 0 are still due
    bool movesTapTargets_ = true; // its object or one below it can be tapped
    std::optional<std::string> pendingTrigger_;
};

} // namespace platform
