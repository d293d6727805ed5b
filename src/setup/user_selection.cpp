/*
 * Walks one seat through its looks by taps. State, level and icon live in the shared app state;
 * the button itself keeps just the shown caption and `femaleNext`, which separates the two human
 * steps that share one PlayerState. AdvanceSeat and ShowSeat both change the shared values first
 * and then derive the caption from them, so either can follow the other.
 */
#include "setup/user_selection.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"

std::optional<PawnType> UserSelection::Seat() const {
    // The first flag set wins, in this order; a button with none has no seat.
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
    if (seat) iconOf(*seat) = droid;
    // Counted before the colour test, so a button without a colour counts too.
    ++AppController::numberOfPlayers;
    if (!seat) return;
    seatOf(*seat) = PlayerState::Cpu;
    AppController::LevelOf(*seat) = CpuLevel::Normal;
}

void UserSelection::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    // Start hides the play button, so it appears only after a first accepted tap or a restored
    // set-up.
    if (!playBttn->activeInHierarchy()) playBttn->SetActive(true);
    if (const auto seat = Seat()) AdvanceSeat(*seat);
}

void UserSelection::AdvanceSeat(PawnType colour) {
    PlayerState& state = seatOf(colour);
    CpuLevel& level = AppController::LevelOf(colour);
    platform::Sprite& icon = iconOf(colour);
    switch (state) {
    case PlayerState::User:
        // From the male icon only the icon changes and the state stays User; from the female icon
        // the seat goes to the Easy computer.
        if (femaleNext) {
            icon = female;
        } else {
            state = PlayerState::Cpu;
            level = CpuLevel::Easy;
            icon = droid;
        }
        femaleNext = false;
        break;
    case PlayerState::Cpu:
        // A fresh seat starts at Normal, so it takes two taps to empty it: Hard, then None.
        if (level == CpuLevel::Hard) {
            state = PlayerState::None;
            icon = none;
        } else {
            level = level == CpuLevel::Easy ? CpuLevel::Normal : CpuLevel::Hard;
        }
        break;
    case PlayerState::None:
        state = PlayerState::User;
        icon = male;
        femaleNext = true;
        break;
    }
    ShowCaption(colour);
}

void UserSelection::ShowCaption(PawnType colour) {
    switch (seatOf(colour)) {
    case PlayerState::Cpu: {
        const CpuLevel level = AppController::LevelOf(colour);
        ShowNewGame(level == CpuLevel::Easy ? 4 : level == CpuLevel::Hard ? 5 : 0);
        break;
    }
    // The icon decides here, since the state is User for both people.
    case PlayerState::User: ShowNewGame(iconOf(colour).path == female.path ? 2 : 3); break;
    case PlayerState::None: ShowNewGame(1); break;
    }
}

void UserSelection::ShowNewGame(int index) {
    const auto at = [this](int i) { return newGames.at(static_cast<std::size_t>(i)); };
    // Hiding comes before showing, so picking the caption already shown leaves it visible. `at`
    // throws if `newGames` has no entry for the index.
    at(newGameIndex)->SetActive(false);
    newGameIndex = index;
    at(newGameIndex)->SetActive(true);
}

void UserSelection::ShowSeat(PlayerState state, bool femaleIcon, CpuLevel level) {
    const auto seat = Seat();
    if (!seat) return;
    seatOf(*seat) = state;
    AppController::LevelOf(*seat) = level;
    switch (state) {
    case PlayerState::Cpu: iconOf(*seat) = droid; break;
    case PlayerState::User:
        iconOf(*seat) = femaleIcon ? female : male;
        // Leaves the cycle where taps would have: after the male icon the next tap gives the
        // female one, after the female icon the Easy computer.
        femaleNext = !femaleIcon;
        break;
    case PlayerState::None: iconOf(*seat) = none; break;
    }
    ShowCaption(*seat);
}
