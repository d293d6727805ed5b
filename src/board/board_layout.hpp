#pragma once

#include <array>
#include <cstdint>

#include "core/pawn_type.hpp"
#include "platform/engine/vec.hpp"

/// The board: a cross of four arms around a centre goal, one board unit per cell. Each arm is three
/// columns wide; its outer columns and its tip carry the shared track, its middle column the home
/// column of the colour whose arm it is. Red's arm points down, Blue's right, Yellow's up, Green's left,
/// and the track runs anticlockwise, so the arms follow each other in the play order.
namespace board {

/// Cells of the shared track, numbered 1 to 68 in walking order; the numbering wraps from 68 to 1.
inline constexpr std::int32_t kTrackCells = 68;
/// Cells of a home column, the goal included.
inline constexpr std::int32_t kHomeCells = 8;
/// The highest cell number: the last home column ends on it.
inline constexpr std::int32_t kLastCell = kTrackCells + 4 * kHomeCells;
/// Track cells of one arm: an outer column out, the tip, the other outer column back in.
inline constexpr std::int32_t kArmCells = kTrackCells / 4;
/// Cells of an outer column.
inline constexpr std::int32_t kArmLength = (kArmCells - 1) / 2;
/// Slots of the blockade table.
inline constexpr std::size_t kBlockadeSlots = 32;
inline constexpr std::array<std::int32_t, 8> kSafeCells{12, 17, 29, 34, 46, 51, 63, 68};

/// The track constants of a colour.
struct Track {
    std::int32_t StartPosition;
    std::int32_t LastIndexBeforeFinalPath;
    std::int32_t HomeStartIndex;
    std::int32_t FinalPosition;
};

/// The arm of a colour, 0 to 3 in the play order (Red's arm is 0).
constexpr int armOf(PawnType colour) {
    for (int arm = 0; arm < 4; ++arm)
        if (kPlayOrder[static_cast<std::size_t>(arm)] == colour) return arm;
    return 0;
}

/// Each colour starts five cells into the inward column of its own arm, turns home at its arm's tip
/// and walks its home column from the tip towards the centre.
inline constexpr std::array<Track, 4> kTracks{{
    {5, 68, 69, 76},   // Red
    {22, 17, 77, 84},  // Blue
    {39, 34, 85, 92},  // Yellow
    {56, 51, 93, 100}, // Green
}};

constexpr const Track& trackOf(PawnType colour) { return kTracks[static_cast<std::size_t>(armOf(colour))]; }

/// Where the board's centre lies in the world: the portrait view keeps room above and below it.
inline constexpr platform::Vec3 kBoardCentre{0, 1, 0};
/// Half the board's side: the arms end half a cell past their last cell.
inline constexpr float kBoardHalfSize = kArmLength + 1.5f;

/// A cell's place: its world position and the axis along which pawns sharing it are spread.
struct CellPlace {
    platform::Vec3 position;
    bool isVertical;
};

/// The place of every cell number 1 to `kLastCell`.
CellPlace cellPlace(std::int32_t cell);

/// Side of a yard, in board units; a yard fills the corner between two arms.
inline constexpr float kYardSize = 6.4f;
/// The yard of a colour lies in the corner after its arm, next to its start cell.
platform::Vec3 yardCentre(PawnType colour);
/// The four pawn spots of a colour's yard, on the yard art's four rings.
std::array<platform::Vec3, 4> yardSpots(PawnType colour);

} // namespace board
