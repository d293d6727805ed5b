/*
 * Converts between screen pixels and world units by way of a -1 to 1 range centred on the camera's
 * position, and looks up the main camera.
 */
#include "platform/camera.hpp"

#include "platform/engine.hpp"

namespace platform {

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = gameObject().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    // At width 720 and the default size and aspect, `halfW` is about 10, so pixel 540 becomes 0.5
    // and lands 5 units right of the eye.
    return {eye.x + (screen.x / static_cast<float>(Screen::width) * 2 - 1) * halfW,
            eye.y + (screen.y / static_cast<float>(Screen::height) * 2 - 1) * halfH, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject().position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    return {((world.x - eye.x) / halfW + 1) / 2 * static_cast<float>(Screen::width),
            ((world.y - eye.y) / halfH + 1) / 2 * static_cast<float>(Screen::height), world.z};
}

Camera* Camera::main() {
    SceneObject* object = engine().FindWithTag("MainCamera");
    // Null when no object has the tag or the tagged one carries no camera, so callers must check.
    return object ? object->get<Camera>() : nullptr;
}

} // namespace platform
