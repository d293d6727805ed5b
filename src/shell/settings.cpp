/*
 * Picks the picture anew each frame: `Off` in a frame with a click, `On` in one without; no state
 * is kept.
 */
#include "shell/settings.hpp"

#include "core/utility.hpp"
#include "platform/log.hpp"
#include "platform/scene_object.hpp"
#include "platform/tap_target.hpp"

void Settings::Update() {
    auto* image = gameObject().get<platform::SpriteRenderer>();
    if (Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) {
        image->sprite = Off;
    } else {
        platform::logDebug("abc");
        image->sprite = On;
    }
}
