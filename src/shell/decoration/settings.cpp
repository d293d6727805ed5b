/*
 * Chooses the sprite afresh on each update: `Off` when `Utility::isClicked_2D` reports a click on
 * its tap target, otherwise `On`.
 */
#include "shell/decoration/settings.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"

void Settings::Update() {
    auto* image = gameObject().get<platform::SpriteRenderer>();
    if (Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) {
        image->sprite = Off;
    } else {
        platform::logDebug("abc");
        image->sprite = On;
    }
}
