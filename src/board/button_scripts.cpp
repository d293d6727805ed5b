#include "board/button_scripts.hpp"

#include <string>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "platform/scene_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

void ButtonScripts::OnEnable() {
    platform::SceneObject& button = gameObject();
    button.get<platform::SpriteRenderer>()->setEnabled(false);
    const Coin& pawn = *button.parent()->parent()->get<Coin>();
    const bool allowed = isFirstButton ? pawn.TakeInput : pawn.TakeInput2;
    button.get<platform::Button>()->interactable = allowed;
    auto& text = *button.child(0).get<platform::TextElement>();
    text.setEnabled(allowed);
    text.text = std::to_string(isFirstButton ? AppController::DiceRandomNumber : AppController::DiceRandomNUmber2);
}
