#pragma once

#include <optional>
#include <vector>

#include "core/app_controller.hpp"
#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "platform/component.hpp"
#include "platform/scene_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/tap_target.hpp"

/// A seat button of the seat screen: each accepted tap moves its seat on through computer, human (male
/// icon), human (female icon) and empty. The four seat states are process-wide and outlive scene loads.
class UserSelection : public platform::Component {
public:
    using PlayerState = ::PlayerState;

    static constexpr PlayerState& RedPlayerState = core::appState.RedPlayerState;
    static constexpr PlayerState& GreenPlayerState = core::appState.GreenPlayerState;
    static constexpr PlayerState& BluePlayerState = core::appState.BluePlayerState;
    static constexpr PlayerState& YellowPlayerState = core::appState.YellowPlayerState;

    /// The seat state of a colour.
    static PlayerState& SeatOf(PawnType colour) { return AppController::SeatOf(colour); }
    /// The icon chosen for a colour's seat, kept in the app state record.
    static platform::Sprite& IconOf(PawnType colour) { return AppController::IconOf(colour); }

    platform::SceneObject* playBttn = nullptr;
    bool IsGreen = false;
    bool IsBlue = false;
    bool IsRed = false;
    bool IsYellow = false;
    /// At least four objects; taps step the shown one 0 -> 3 -> 2 -> 1 -> 0.
    std::vector<platform::SceneObject*> newGames;
    int newGameIndex = 0;
    platform::Sprite male;
    platform::Sprite female;
    platform::Sprite droid;
    platform::Sprite none;
    bool femaleNext = false;

    /// Whether this is the button of `colour`'s seat.
    bool isFor(PawnType colour) const { return Seat() == colour; }
    /// The colour the scene gave this button, if any.
    std::optional<PawnType> Seat() const;
    /// Seats `state` on this button's seat, with the female icon for a person when `femaleIcon`, and shows it
    /// as the taps that lead there would.
    void ShowSeat(PlayerState state, bool femaleIcon);

protected:
    void Start() override;
    void Update() override;

private:
    void AdvanceSeat(PawnType colour);
    void StepNewGames();
    void ShowNewGame(int index);

    platform::TapTarget* tapTarget_ = nullptr;
};
