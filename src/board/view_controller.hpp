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

    // Occupancy tests of the computer player
    bool OccupiedAi(PawnType colour, int cell);

    // Blockades
    void BlockCheck(PawnType colour, platform::SceneObject& mover);

protected:
    void Start() override;
};
