#include "board/board_layout.hpp"

namespace board {
namespace {

/// Turns a point of Red's arm (pointing down) into the same point of arm `arm`, a quarter turn
/// anticlockwise per arm, and places it in the world.
platform::Vec3 onArm(int arm, float x, float y) {
    for (int i = 0; i < arm; ++i) {
        const float turned = -y;
        y = x;
        x = turned;
    }
    return {kBoardCentre.x + x, kBoardCentre.y + y, kBoardCentre.z};
}

// The first track cell of Red's arm in walking order: the foot of its outward column.
constexpr std::int32_t kFirstCellOfRedArm = kTrackCells - kArmLength;
constexpr float kTipRow = -(kArmLength + 1.0f);

// The yard art (256 px) has its four rings 46 px from its centre on each axis.
constexpr float kYardSpotOffset = kYardSize * 46.0f / 256.0f;

} // namespace

CellPlace cellPlace(std::int32_t cell) {
    if (cell >= 1 && cell <= kTrackCells) {
        const std::int32_t walked = (cell - kFirstCellOfRedArm + kTrackCells) % kTrackCells;
        const int arm = walked / kArmCells;
        const std::int32_t k = walked % kArmCells;
        // Pawns sharing a cell spread along the lane: along the arm, except across it at the tip.
        const bool alongArmIsVertical = arm % 2 == 0;
        if (k < kArmLength) return {onArm(arm, -1, -2.0f - static_cast<float>(k)), alongArmIsVertical};
        if (k == kArmLength) return {onArm(arm, 0, kTipRow), !alongArmIsVertical};
        return {onArm(arm, 1, kTipRow + static_cast<float>(k - kArmLength - 1)), alongArmIsVertical};
    }
    if (cell > kTrackCells && cell <= kLastCell) {
        const std::int32_t h = cell - kTrackCells - 1;
        const int arm = h / kHomeCells;
        const std::int32_t i = h % kHomeCells;
        const bool goal = i == kHomeCells - 1;
        // Pawns on a goal spread across their colour's triangle of the centre, elsewhere along the arm.
        return {onArm(arm, 0, static_cast<float>(i - kArmLength)), (arm % 2 == 0) != goal};
    }
    return {kBoardCentre, false};
}

platform::Vec3 yardCentre(PawnType colour) {
    constexpr float corner = 1.5f + kArmLength / 2.0f;
    return onArm(armOf(colour), corner, -corner);
}

std::array<platform::Vec3, 4> yardSpots(PawnType colour) {
    const platform::Vec3 c = yardCentre(colour);
    constexpr float d = kYardSpotOffset;
    return {{{c.x - d, c.y + d, c.z}, {c.x + d, c.y + d, c.z}, {c.x - d, c.y - d, c.z}, {c.x + d, c.y - d, c.z}}};
}

} // namespace board
