/*
 * Writes the shared pawn count when an option is tapped and switches two lists of sprites to
 * match, without knowing the other options.
 */
#include "setup/number_of_coins.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/sprite_renderer.hpp"

void NumberOfCoins::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    // Each option sets 4 here, whatever its own `number`, so a count chosen before this start is
    // replaced.
    AppController::NumOfCoins = 4;
}

void NumberOfCoins::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    Choose();
}

void NumberOfCoins::Choose() {
    AppController::NumOfCoins = number;
    for (platform::SceneObject* object : onSprites) object->get<platform::SpriteRenderer>()->setEnabled(true);
    for (platform::SceneObject* object : offSprites) object->get<platform::SpriteRenderer>()->setEnabled(false);
}
