/*
 * Steps through the computer speeds by taps, storing each choice first and then rereading it for
 * the caption, so the text shows what was kept.
 */
#include "setup/computer_speed_choice.hpp"

#include <string>

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "match/computer_speed.hpp"
#include "platform/engine/scene_object.hpp"

void ComputerSpeedChoice::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    ShowChoice();
}

void ComputerSpeedChoice::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    // The remainder wraps the last of the three values to the first: 2 + 1 = 3, and 3 % 3 = 0.
    const int next = (static_cast<int>(computer_speed::chosen()) + 1) % 3;
    computer_speed::choose(static_cast<ComputerSpeed>(next));
    ShowChoice();
}

void ComputerSpeedChoice::ShowChoice() {
    caption->text = std::string(computer_speed::nameOf(computer_speed::chosen()));
}
