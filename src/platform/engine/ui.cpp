/*
 * Runs a button's onClick when the pointer goes down at a point where the engine's query returns
 * the button's own target and no other.
 */
#include "platform/engine/ui.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"

namespace platform {

void Button::Update() {
    // Only the mouse or a first finger sets pointerWentDown, so a further finger does not press
    // the button.
    if (!interactable || !onClick || !engine().input().pointerWentDown()) return;
    auto* own = gameObject().get<TapTarget>();
    Camera* camera = Camera::main();
    if (!own || !camera) return;
    const Vec2 pointer = engine().input().pointerPosition();
    const Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    if (engine().TapTargetAt({world.x, world.y}) == own && own->answersCurrentPress()) onClick();
}

} // namespace platform
