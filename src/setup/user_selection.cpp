#include "setup/user_selection.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"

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

void UserSelection::StepNewGames() { ShowNewGame(newGameIndex < 1 ? 3 : newGameIndex - 1); }

void UserSelection::ShowNewGame(int index) {
    const auto at = [this](int i) { return newGames.at(static_cast<std::size_t>(i)); };
    at(newGameIndex)->SetActive(false);
    newGameIndex = index;
    at(newGameIndex)->SetActive(true);
}

void UserSelection::ShowSeat(PlayerState state, bool femaleIcon) {
    const auto seat = Seat();
    if (!seat) return;
    SeatOf(*seat) = state;
    // The caption each state has after its taps from the computer: 0, then 3, 2 and 1.
    switch (state) {
    case PlayerState::Cpu:
        IconOf(*seat) = droid;
        ShowNewGame(0);
        break;
    case PlayerState::User:
        IconOf(*seat) = femaleIcon ? female : male;
        femaleNext = !femaleIcon;
        ShowNewGame(femaleIcon ? 2 : 3);
        break;
    case PlayerState::None:
        IconOf(*seat) = none;
        ShowNewGame(1);
        break;
    }
}
