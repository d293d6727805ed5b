/*
 * Chooses the screen arrangement from the output's shape and maps between pixels and world units,
 * with both conversions sharing `halfExtents` so that they stay inverses in either arrangement.
 */
#include "platform/engine/camera.hpp"

#include "platform/engine/engine.hpp"

namespace platform {

Arrangement arrangementFor(int outputWidth, int outputHeight) {
    constexpr long long kWidthParts = 10, kHeightParts = 12; // 1 : 1.2
    // Cross-multiplying avoids rounding, and the wide type avoids overflow. An output of 1000 ×
    // 1200 gives 12000 on both sides and stays portrait; 1001 × 1200 is landscape.
    return static_cast<long long>(outputWidth) * kHeightParts > static_cast<long long>(outputHeight) * kWidthParts
               ? Arrangement::Landscape
               : Arrangement::Portrait;
}

Vec2 Camera::halfExtents() const {
    const Vec2 portrait{orthographicSize * aspect, orthographicSize};
    // With the defaults, about 10 × 17.78 becomes 17.78 × 10, which keeps 36 pixels a unit at 1280
    // × 720.
    return Screen::arrangement() == Arrangement::Landscape ? Vec2{portrait.y, portrait.x} : portrait;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = gameObject().position();
    const auto [halfW, halfH] = halfExtents();
    return {eye.x + (screen.x / static_cast<float>(Screen::width) * 2 - 1) * halfW,
            eye.y + (screen.y / static_cast<float>(Screen::height) * 2 - 1) * halfH, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject().position();
    const auto [halfW, halfH] = halfExtents();
    return {((world.x - eye.x) / halfW + 1) / 2 * static_cast<float>(Screen::width),
            ((world.y - eye.y) / halfH + 1) / 2 * static_cast<float>(Screen::height), world.z};
}

Camera* Camera::main() {
    SceneObject* object = engine().FindWithTag("MainCamera");
    return object ? object->get<Camera>() : nullptr;
}

} // namespace platform
