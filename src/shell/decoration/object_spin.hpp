#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

/// Turns its object at a constant speed about its own axes, in degrees per second of frame time.
///
/// The scene is flat and seen straight on, so a turn about z is a rotation, and a turn about x or y
/// shows as the sprite narrowing to an edge and widening again mirrored: its height follows cos of the x
/// angle, its width cos of the y angle. That is exact for a spin about one axis.
class ObjectSpin : public platform::Component {
public:
    float DegreesX = 0;
    float DegreesY = 0;
    float DegreesZ = 0;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Vec3 baseScale_{1, 1, 1};
    float angleX_ = 0;
    float angleY_ = 0;
};
