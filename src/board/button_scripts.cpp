#include "board/button_scripts.hpp"

#include <string>

#include "board/chooser_place.hpp"
#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "platform/scene_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/tap_target.hpp"
#include "platform/ui.hpp"

void ButtonScripts::OnEnable() {
    platform::SceneObject& button = gameObject();
    button.get<platform::SpriteRenderer>()->setEnabled(false);
    const Coin& pawn = *button.parent()->parent()->get<Coin>();
    const bool allowed = isFirstButton ? pawn.TakeInput : pawn.TakeInput2;
    button.get<platform::Button>()->interactable = allowed;
    // A die on offer alone takes the whole bubble; a die not on offer takes no tap at all.
    const bool alone = allowed && !(isFirstButton ? pawn.TakeInput2 : pawn.TakeInput);
    auto& target = *button.get<platform::TapTarget>();
    target.setEnabled(allowed);
    target.size = alone ? platform::Vec2{board::kChooserBodyWidth, board::kChooserBodyHeight}
                        : platform::Vec2{board::kChooserButton, board::kChooserButton};
    target.offset = {alone ? -button.localPosition().x : 0, 0};
    auto& text = *button.child(0).get<platform::TextElement>();
    text.setEnabled(allowed);
    text.text = std::to_string(isFirstButton ? AppController::DiceRandomNumber : AppController::DiceRandomNUmber2);
}
