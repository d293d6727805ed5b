/*
 * Counts the frames in which a looping scale animation really changes its object, under different
 * settings of the engine's slow-motion stride and presenting flag. One pulsing object has no tap
 * target and the other does, and both keep running while either is counted.
 */
#include <gmock/gmock.h>

#include "platform/engine/animator.hpp"
#include "platform/engine/tap_target.hpp"
#include "support/engine_fixture.hpp"

namespace {

/// A looping pulse of an object's scale, from 1 up and back over one second.
platform::Animator& addPulse(platform::SceneObject& object) {
    auto& animator = object.addComponent<platform::Animator>();
    platform::AnimationClip pulse;
    pulse.duration = 1;
    pulse.loop = true;
    // The list takes its element type from the first pair, so the other two braces need no type
    // name.
    for (auto [time, scale] : {std::pair{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 1.0f}}) {
        platform::Keyframe key;
        key.time = time;
        key.scale = platform::Vec3{scale, scale, 1};
        pulse.keys.push_back(key);
    }
    animator.clips["Pulse"] = pulse;
    animator.defaultClip = "Pulse";
    return animator;
}

/// The frames, of the next `frames`, in which the object's scale changed.
int framesThatMoved(platform::HeadlessBackend& backend, const platform::SceneObject& object, int frames) {
    int moved = 0;
    for (int i = 0; i < frames; ++i) {
        const float before = object.localScale().x;
        backend.step();
        // An exact comparison is enough: a frame that skips the pose leaves the scale untouched.
        if (object.localScale().x != before) ++moved;
    }
    return moved;
}

} // namespace

TEST_F(EngineTest, SlowMotionsArePosedInOneFrameOfTheWindowsStrideUnlessTheyCanBeTapped) {
    auto& glow = engine.CreateObject("Glow");
    addPulse(glow);
    auto& pawn = engine.CreateObject("Pawn");
    platform::TapTarget::circle(pawn, 0.5f, 0);
    addPulse(pawn);
    backend.step();

    EXPECT_EQ(framesThatMoved(backend, glow, 24), 24) << "every frame by default: dumps and screenshots";
    engine.setSlowMotionEvery(3);
    // A stride of 3 poses the object in one frame of three, so 24 frames give 24 / 3 = 8 changes.
    EXPECT_EQ(framesThatMoved(backend, glow, 24), 8);
    EXPECT_EQ(framesThatMoved(backend, pawn, 24), 24) << "a pulse that changes what a tap hits";
    engine.setPresenting(false);
    EXPECT_EQ(framesThatMoved(backend, glow, 24), 0);
    EXPECT_EQ(framesThatMoved(backend, pawn, 24), 24);
}
