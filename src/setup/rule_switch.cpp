/*
 * Binds a sprite to one shared house rule: the switch holds a reference to the rule itself, so a
 * tap changes it at once, with no separate step to apply it.
 */
#include "setup/rule_switch.hpp"

#include "core/app_controller.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/services/log.hpp"

void RuleSwitch::Start() {
    renderer_ = gameObject().get<platform::SpriteRenderer>();
    tapTarget_ = gameObject().get<platform::TapTarget>();
    if (rule_) renderer_->sprite = On;
    else renderer_->setEnabled(false);
}

void RuleSwitch::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    // The sprite follows the rule only in Start and on taps; a change made elsewhere in between is
    // not drawn.
    if (rule_) {
        renderer_->setEnabled(false);
        rule_ = false;
        return;
    }
    renderer_->setEnabled(true);
    renderer_->sprite = On;
    rule_ = true;
    if (logsWhenSet_) platform::logDebug("True"); // the rule's new value
}
