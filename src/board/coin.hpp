#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.hpp"
#include "core/pawn_type.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/vec.hpp"
#include "platform/services/audio.hpp"

/// One pawn: its colour, cell state, track constants, die marks and blockade links.
class Coin : public platform::Component {
public:
    using PawnType = ::PawnType;
    /// The colour whose turn it is.
    static constexpr PawnType& CurrentTurn = core::appState.CurrentTurn;

    PawnType PawnColor = PawnType::Red;

    // Track constants, set in the scene
    std::int32_t pawnMovementShiftMovement = 0;
    std::int32_t StartPosition = 0;
    std::int32_t LastIndexBeforeFinalPath = 0;
    std::int32_t HomeStartIndex = 0;
    std::int32_t FinalPosition = 0;
    platform::SceneObject* TileParent = nullptr;

    // Cell and walk state
    std::int32_t CurrentTilePosition = 0;
    std::int32_t TempCurrentTile = 0;
    platform::SceneObject* obj = nullptr;
    bool CanMove = false;
    float stepProgress = 0;
    bool isOnFinalPath = false;
    std::int32_t homePathRemainder = 0;
    bool isWrapPending = false;
    std::int32_t shiftPathDifference = 0;
    platform::Vec3 InitialPosition{};

    // Die marks
    bool TakeInput = false;
    bool TakeInput2 = false;

    // Blockade membership
    bool isPathBlocker = false;
    std::int32_t blockedPathIndex = 0;
    platform::SceneObject* otherPathBlocker = nullptr;

    // Effects, announcements and sound, set in the scene
    platform::SceneObject* FireWorks = nullptr;
    platform::SceneObject* RedWins = nullptr;
    platform::SceneObject* BlueWins = nullptr;
    platform::SceneObject* YellowWins = nullptr;
    platform::SceneObject* GreenWins = nullptr;
    /// The announcement shown when `colour` finishes.
    platform::SceneObject& AnnouncementOf(PawnType colour) const {
        return *byColour(colour, RedWins, BlueWins, YellowWins, GreenWins);
    }
    platform::SceneObject* GameOverDialogue = nullptr;
    platform::AudioSource* pawnAudio = nullptr;
    std::string coinMoveSound;

    // Cells and tiles
    void FindCurrentTile();
    void AdvanceToNextTile();
    void PlaceOnStartCell();

    // The path of a move: the cells the pawn really steps on
    /// Whether the pawn's colour may turn into its home column; with captures required first, only once
    /// it has captured in this match.
    bool MayTurnIn() const;
    /// The cell the pawn steps on after `cell`.
    int NextCell(int cell, bool mayTurnIn) const;
    /// The last cell of a path of `cells` cells from board cell `from`, or nothing when the path runs
    /// past the goal or, with `blocked` given, crosses or ends on a track cell in it.
    std::optional<int> LandingFrom(int from, int cells, const std::vector<int>* blocked = nullptr) const;
    /// The landing cell of a move of `cells` cells from the pawn's cell, or nothing past the goal.
    std::optional<int> LandingCell(int cells) const;

    // Walking
    void Movement(int steps);
    void Movement2temps(int steps);
    platform::Routine SplitMoveRoutine();

    // Entry and choice
    void CoinClick();
    void SelfBlink();
    void DiceInput1();
    void DiceInput2();
    void NewPawnSpawned();

    // Homecoming, capture and blockades
    void ReachedHome();
    void ResetToHome();
    void ResetFireWork();
    void RemoveBlocker();

    /// The pawn's slot, 0 to 3, in its colour's registry array.
    int PawnIndex() const;
    /// Shows or hides the pawn's die chooser, its first child.
    void ShowChooser(bool shown);
    /// Switches the pawn's highlight (blink) animation on or off.
    void SetHighlight(bool on);
    /// To be called after setting the pawn's marks: a pawn with neither a mark nor a walk has nothing to
    /// do frame by frame and stays out of the Update pass until it has.
    void MarksChanged();

    bool answer(std::string_view name) override;

protected:
    void Start() override;
    void Update() override;

private:
    void HandleTap();
    void WalkStep();
    void EndLeg();
    /// Applies die 1 or die 2 to this pawn: what the two chooser controls run.
    void DiceInput(int die);
    /// Sets up a walk of `steps` cells on from where the walk now ends (the pawn's cell when idle),
    /// without taking the first step; false when the path would pass the goal.
    bool PlanWalk(int steps);
    /// Moves the end of the leg on by up to `cells` cells while the cell numbers follow each other; the
    /// rest waits at the leg end, for the turn into the home column or for the wrap to cell 1.
    void ExtendLeg(int cells);
    /// The cells still to walk after the leg being walked.
    int CellsPending() const;
    /// Reports to the match events that a walk or an entry has ended.
    void EmitStop() const;

    platform::TapTarget* tapTarget_ = nullptr;
    bool splitMoveRunning_ = false; // the second half of a two-half move is still to come
};
