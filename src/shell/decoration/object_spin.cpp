/*
 * Turns z into a real rotation and shows x and y turns as scaling, from angles gathered frame by
 * frame.
 */
#include "shell/decoration/object_spin.hpp"

#include <cmath>
#include <numbers>

#include "platform/engine/engine.hpp"

namespace {
// Keeps angles small so that float precision holds; the sign stays, so -370 becomes -10.
float wrapped(float degrees) { return std::fmod(degrees, 360.0f); }
float cosDegrees(float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180.0f); }
} // namespace

void ObjectSpin::Start() {
    auto& object = gameObject();
    object.setLocalRotation(0);
    baseScale_ = object.localScale();
    angleX_ = angleY_ = 0;
}

void ObjectSpin::Update() {
    const float dt = platform::engine().clock().deltaTime;
    auto& object = gameObject();
    object.setLocalRotation(wrapped(object.localRotation() + DegreesZ * dt));
    if (DegreesX == 0 && DegreesY == 0) return;
    angleX_ = wrapped(angleX_ + DegreesX * dt);
    angleY_ = wrapped(angleY_ + DegreesY * dt);
    // Scales from the size saved at start, since scaling the current size would compound each
    // frame. A y angle of 60 gives half width, 180 the full width mirrored.
    object.setLocalScale({baseScale_.x * cosDegrees(angleY_), baseScale_.y * cosDegrees(angleX_), baseScale_.z});
}
