/*
 * Creates tap areas, tests world points against them, and decides by press number whether an area
 * may answer the current press.
 */
#include "platform/engine/tap_target.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

namespace platform {

TapTarget& TapTarget::box(SceneObject& object, Vec2 size, int order) {
    auto& t = object.addComponent<TapTarget>();
    t.shape = Shape::Box;
    t.size = size;
    t.order = order;
    return t;
}

TapTarget& TapTarget::circle(SceneObject& object, float radius, int order) {
    auto& t = object.addComponent<TapTarget>();
    t.shape = Shape::Circle;
    t.radius = radius;
    t.order = order;
    return t;
}

// The object's rotation is not applied, so a box stays aligned to the world axes. Absolute scales
// let mirrored objects be hit: width 4 at scale -0.5 reaches 1 unit to each side.
bool TapTarget::OverlapPoint(Vec2 world) const {
    const Vec3 centre = gameObject().position();
    const Vec3 scale = keepsSize ? Vec3{1, 1, 1} : gameObject().lossyScale();
    const float dx = world.x - (centre.x + offset.x * scale.x);
    const float dy = world.y - (centre.y + offset.y * scale.y);
    if (shape == Shape::Circle) {
        // Under uneven scale the circle stays round and takes the larger factor.
        const float r = radius * std::fmax(std::fabs(scale.x), std::fabs(scale.y));
        return dx * dx + dy * dy <= r * r;
    }
    return std::fabs(dx) <= size.x * std::fabs(scale.x) / 2 && std::fabs(dy) <= size.y * std::fabs(scale.y) / 2;
}

// A target enabled during press 5 stores 5, so it ignores that press and answers from press 6 on.
void TapTarget::OnEnable() { shownAtPress_ = engine().input().pressNumber(); }

bool TapTarget::answersCurrentPress() const { return engine().input().pressNumber() > shownAtPress_; }

} // namespace platform
