#pragma once

#include <array>
#include <vector>

#include "core/pawn_type.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

class Coin;

/// The board registry on the object "ViewController": the four pawns of each colour, the safe cells
/// and their markers, and the board-wide operations on pawns.
class ViewController : public platform::Component {
public:
    using Pawns = std::array<platform::SceneObject*, 4>;

    Pawns RedCoins{};
    Pawns YellowCoins{};
    Pawns BlueCoins{};
    Pawns GreenCoins{};
    std::vector<int> SafePositions;
    std::vector<platform::SceneObject*> safeCells;

    /// The registry of the loaded board scene, looked up by name.
    static ViewController& Find();
    Pawns& CoinsOf(PawnType colour);
    bool IsSafe(int cell) const;

    // Highlights, choosers and marks
    void AnimationAndInputOff();
    void AnimationStoper();

    // Stacking and captures
    void CheckPawnsAtSamePos(platform::SceneObject& pawn);
    void CaptureValues(PawnType colour, platform::SceneObject& mover);
    // The per-colour names below are the game's own interface, kept as one-line forwards.
    void RedValues(platform::SceneObject& mover) { CaptureValues(PawnType::Red, mover); }
    void YellowValues(platform::SceneObject& mover) { CaptureValues(PawnType::Yellow, mover); }
    void BlueValues(platform::SceneObject& mover) { CaptureValues(PawnType::Blue, mover); }
    void GreenValues(platform::SceneObject& mover) { CaptureValues(PawnType::Green, mover); }

    // Occupancy tests of the computer player
    bool OccupiedAi(PawnType colour, int cell);
    // The game's own per-colour names, kept as one-line forwards.
    bool RedValuesAi(int cell) { return OccupiedAi(PawnType::Red, cell); }
    bool GreenValuesAi(int cell) { return OccupiedAi(PawnType::Green, cell); }
    bool YellowValuesAi(int cell) { return OccupiedAi(PawnType::Yellow, cell); }
    bool BlueValuesAi(int cell) { return OccupiedAi(PawnType::Blue, cell); }

    // Blockades
    void BlockCheck(PawnType colour, platform::SceneObject& mover);
    // The game's own per-colour names, kept as one-line forwards.
    void RedBlockCheck(platform::SceneObject& mover) { BlockCheck(PawnType::Red, mover); }
    void YellowBlockCheck(platform::SceneObject& mover) { BlockCheck(PawnType::Yellow, mover); }
    void BlueBlockCheck(platform::SceneObject& mover) { BlockCheck(PawnType::Blue, mover); }
    void GreenBlockCheck(platform::SceneObject& mover) { BlockCheck(PawnType::Green, mover); }

protected:
    void Start() override;
};
