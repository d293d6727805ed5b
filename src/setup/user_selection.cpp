#include "setup/user_selection.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/scene_object.hpp"

std::optional<PawnType> UserSelection::Seat() const {
    if (IsGreen) return PawnType::Green;
    if (IsBlue) return PawnType::Blue;
    if (IsRed) return PawnType::Red;
    if (IsYellow) return PawnType::Yellow;
    return std::nullopt;
}

void UserSelection::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    playBttn->SetActive(false);
    const auto seat = Seat();
    if (seat) IconOf(*seat) = droid;
    ++AppController::numberOfPlayers;
    if (seat) SeatOf(*seat) = PlayerState::Cpu;
}

void UserSelection::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    if (!playBttn->activeInHierarchy()) playBttn->SetActive(true);
    if (const auto seat = Seat()) AdvanceSeat(*seat);
    StepNewGames();
}

void UserSelection::AdvanceSeat(PawnType colour) {
    PlayerState& state = SeatOf(colour);
    platform::Sprite& icon = IconOf(colour);
    switch (state) {
    case PlayerState::Cpu:
        state = PlayerState::User;
        icon = male;
        femaleNext = true;
        break;
    case PlayerState::User:
        if (femaleNext) {
            icon = female;
        } else {
            state = PlayerState::None;
            icon = none;
        }
        femaleNext = false;
        break;
    case PlayerState::None:
        state = PlayerState::Cpu;
        icon = droid;
        break;
    }
}

void UserSelection::StepNewGames() {
    const auto at = [this](int index) { return newGames.at(static_cast<std::size_t>(index)); };
    at(newGameIndex)->SetActive(false);
    newGameIndex = newGameIndex < 1 ? 3 : newGameIndex - 1;
    at(newGameIndex)->SetActive(true);
}
