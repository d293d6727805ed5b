/*
 * Advances a sprite list on a timer and, when a spin was chosen at start, turns the object on each
 * update, whether or not the sprite changes.
 */
#include "shell/decoration/frame_animation.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/random.hpp"

void FrameAnimation::Start() {
    spriteRenderer = gameObject().get<platform::SpriteRenderer>();
    frameIndex = sprite.empty() ? 0 : platform::random().range(0, static_cast<int>(sprite.size()));
    if (rotate.x != 0 || rotate.y != 0) {
        auto& object = gameObject();
        object.setLocalRotation(object.localRotation() + static_cast<float>(platform::random().range(0, 360)));
        // For a range of (2, 6), a random value of 0.5 gives 2 + 0.5 * 4 = 4 degrees per frame.
        spinStep = rotate.x + platform::random().value() * (rotate.y - rotate.x);
    }
}

void FrameAnimation::Update() {
    if (spinStep != 0) gameObject().setLocalRotation(gameObject().localRotation() + spinStep);
    elapsed += platform::engine().clock().deltaTime;
    // The empty check also keeps the modulo below from dividing by zero.
    if (elapsed < interval || sprite.empty()) return;
    elapsed = 0;
    frameIndex = (frameIndex + 1) % static_cast<int>(sprite.size());
    spriteRenderer->sprite = sprite[static_cast<std::size_t>(frameIndex)];
}
