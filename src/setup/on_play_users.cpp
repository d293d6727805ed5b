#include "setup/on_play_users.hpp"

#include "setup/user_selection.hpp"

void OnPlayUsers::Start() {
    if (IsRed) ShowState(UserSelection::RedPlayerState);
    if (Isgreen) ShowState(UserSelection::GreenPlayerState);
    if (IsYellow) ShowState(UserSelection::YellowPlayerState);
    if (Isblue) ShowState(UserSelection::BluePlayerState);
}

void OnPlayUsers::ShowState(PlayerState state) {
    switch (state) {
    case PlayerState::Cpu: Cpu->SetActive(true); break;
    case PlayerState::None: None->SetActive(true); break;
    case PlayerState::User: User->SetActive(true); break;
    }
}
