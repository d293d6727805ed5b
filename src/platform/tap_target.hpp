#pragma once

#include <cstdint>

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace platform {

/// A box or circle on an object that taps can hit. Disabled targets, and targets on inactive objects,
/// are never returned by the scene-wide query.
class TapTarget : public Component {
public:
    enum class Shape { Box, Circle };

    static TapTarget& box(SceneObject& object, Vec2 size, int order = 0);
    static TapTarget& circle(SceneObject& object, float radius, int order = 0);

    Shape shape = Shape::Box;
    Vec2 size{1, 1};    // box size in the object's local units (scaled with the object)
    float radius = 0.5; // circle radius in local units
    Vec2 offset{};
    int order = 0;            // higher order lies above
    std::uint32_t layer = 1;  // bit of the layer mask
    bool focusable = true;    // the keyboard's focus may rest on it (not on a dialog's backdrop)

    /// The target's own point test at a world point.
    bool OverlapPoint(Vec2 world) const;
};

} // namespace platform
