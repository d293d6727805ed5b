#pragma once

#include <optional>
#include <vector>

#include "core/app_controller.hpp"
#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"

/// A seat button of the seat screen: each accepted tap moves its seat on through human (male icon), human
/// (female icon), the computer at Easy, Normal and Hard, and empty; a seat starts as the Normal computer.
/// The four seat states and levels are process-wide and outlive scene loads.
class UserSelection : public platform::Component {
public:
    using PlayerState = ::PlayerState;

    static constexpr PlayerState& RedPlayerState = core::appState.RedPlayerState;
    static constexpr PlayerState& GreenPlayerState = core::appState.GreenPlayerState;
    static constexpr PlayerState& BluePlayerState = core::appState.BluePlayerState;
    static constexpr PlayerState& YellowPlayerState = core::appState.YellowPlayerState;

    /// The seat state of a colour.
    static PlayerState& seatOf(PawnType colour) { return AppController::seatOf(colour); }
    /// The icon chosen for a colour's seat, kept in the app state record.
    static platform::Sprite& iconOf(PawnType colour) { return AppController::iconOf(colour); }

    platform::SceneObject* playBttn = nullptr;
    bool IsGreen = false;
    bool IsBlue = false;
    bool IsRed = false;
    bool IsYellow = false;
    /// The captions of the seat's looks, one shown at a time: 0 the Normal computer, 1 empty, 2 a woman,
    /// 3 a man, 4 the Easy computer, 5 the Hard computer.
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
    /// Seats `state` on this button's seat, with the female icon for a person when `femaleIcon` and `level`
    /// for the computer, and shows it as the taps that lead there would.
    void ShowSeat(PlayerState state, bool femaleIcon, CpuLevel level = CpuLevel::Normal);

protected:
    void Start() override;
    void Update() override;

private:
    void AdvanceSeat(PawnType colour);
    /// Shows the caption of the seat's look.
    void ShowCaption(PawnType colour);
    void ShowNewGame(int index);

    platform::TapTarget* tapTarget_ = nullptr;
};
