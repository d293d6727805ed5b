#include "setup/on_play_users.hpp"

#include "core/app_controller.hpp"
#include "platform/engine/sprite_renderer.hpp"

void OnPlayUsers::OnEnable() {
    // The line-up opens again after Change: only the seat's present state shows.
    for (platform::SceneObject* indicator : {User, Cpu, None}) indicator->SetActive(false);
    if (IsRed) ShowState(PawnType::Red);
    if (Isgreen) ShowState(PawnType::Green);
    if (IsYellow) ShowState(PawnType::Yellow);
    if (Isblue) ShowState(PawnType::Blue);
}

void OnPlayUsers::ShowState(PawnType colour) {
    switch (AppController::seatOf(colour)) {
    case PlayerState::Cpu: Cpu->SetActive(true); break;
    case PlayerState::None: None->SetActive(true); break;
    case PlayerState::User:
        // The person's own icon, as chosen on the seat: a man or a woman.
        User->get<platform::SpriteRenderer>()->sprite = AppController::iconOf(colour);
        User->SetActive(true);
        break;
    }
}
