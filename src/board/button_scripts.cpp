/*
 * Runs one die control of a pawn's chooser. OnEnable reads the pawn's input flags and the dice
 * once, then sets up the button, tap area, text and landing mark from them; flags and dice must
 * therefore be set before the chooser is shown. Update handles presses only while the die is not
 * offered.
 */
#include "board/button_scripts.hpp"

#include <optional>
#include <string>

#include "board/board_layout.hpp"
#include "board/chooser_place.hpp"
#include "board/coin.hpp"
#include "board/landing_mark.hpp"
#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"

// Saved here because OnEnable overwrites the order, and lowering it afresh each time would make it
// drift.
void ButtonScripts::Awake() { sceneOrder_ = gameObject().get<platform::TapTarget>()->order; }

void ButtonScripts::OnEnable() {
    platform::SceneObject& button = gameObject();
    button.get<platform::SpriteRenderer>()->setEnabled(false);
    const Coin& coin = pawn();
    const bool allowed = isFirstButton ? coin.TakeInput : coin.TakeInput2;
    button.get<platform::Button>()->interactable = allowed;
    // A die on offer alone takes the whole bubble, beneath the other control, which keeps its own spot.
    const bool alone = allowed && !(isFirstButton ? coin.TakeInput2 : coin.TakeInput);
    auto& target = *button.get<platform::TapTarget>();
    target.size = alone ? platform::Vec2{board::kChooserBodyWidth, board::kChooserBodyHeight}
                        : platform::Vec2{board::kChooserButton, board::kChooserButton};
    // Cancels the control's own x so the wide area centres on the bubble: a control at 0.6 gets
    // -0.6.
    target.offset = {alone ? -button.localPosition().x : 0, 0};
    // One step lower, so the other control wins where the areas overlap.
    target.order = alone ? sceneOrder_ - 1 : sceneOrder_;
    auto& text = *button.child(0).get<platform::TextElement>();
    text.setEnabled(allowed);
    const int value = isFirstButton ? AppController::DiceRandomNumber : AppController::DiceRandomNUmber2;
    text.text = std::to_string(value);
    if (!landing || !allowed) return;
    if (const std::optional<int> cell = coin.LandingCell(value))
        landing->ShowFor(this, board::cellPlace(*cell).position);
}

void ButtonScripts::OnDisable() {
    if (landing) landing->HideFor(this);
}

// The control's parent is the chooser, whose parent is the pawn.
Coin& ButtonScripts::pawn() const { return *gameObject().parent()->parent()->get<Coin>(); }

void ButtonScripts::Update() {
    // An offered control is pressed through its button; this takes the press of the other one.
    if (gameObject().get<platform::Button>()->interactable) return;
    if (!Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) return;
    if (isFirstButton) pawn().DiceInput1();
    else pawn().DiceInput2();
}
