/*
 * Checks the geometry and numbering of the board against each other, with no game running. Most
 * checks take the step between the places of two cells and ask whether it is straight, diagonal or
 * along an axis. Others collect places or numbers in a set to find duplicates and gaps. The
 * per-colour tests go through kPlayOrder and read each colour's start, turn home and goal from
 * trackOf, so a change to either the positions or the numbering has to keep both consistent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "board/board_layout.hpp"

namespace {

using board::cellPlace;

struct Step {
    float dx, dy;
};

// The result is signed and points from the first cell to the second, in board units, where
// neighbouring cells lie 1 apart.
Step between(std::int32_t from, std::int32_t to) {
    const platform::Vec3 a = cellPlace(from).position, b = cellPlace(to).position;
    return {b.x - a.x, b.y - a.y};
}

// The sum of both distances must be 1: (0, -1) passes, while a diagonal (1, 1) gives 2 and fails.
// The tolerance absorbs float rounding.
bool isUnitStep(Step s) { return std::fabs(std::fabs(s.dx) + std::fabs(s.dy) - 1) < 1e-5f; }
bool isDiagonalStep(Step s) { return std::fabs(std::fabs(s.dx) - 1) < 1e-5f && std::fabs(std::fabs(s.dy) - 1) < 1e-5f; }

TEST(BoardLayout, ConsecutiveTrackCellsAreNeighboursIncludingTheWrap) {
    // A cross three cells wide with 17 track cells an arm turns diagonally at its four inner corners;
    // every other step is one cell straight on.
    int diagonal = 0;
    for (std::int32_t cell = 1; cell <= board::kTrackCells; ++cell) {
        // Cells count from 1, so the remainder is taken before adding 1: with four arms of 17
        // cells, 67 leads to 68 and 68 leads back to 1.
        const std::int32_t next = cell % board::kTrackCells + 1;
        const Step s = between(cell, next);
        if (isDiagonalStep(s)) {
            ++diagonal;
            continue;
        }
        EXPECT_TRUE(isUnitStep(s)) << cell << " -> " << next << " steps " << s.dx << ", " << s.dy;
    }
    EXPECT_EQ(diagonal, 4);
}

TEST(BoardLayout, EachHomeColumnLeadsOnFromItsTurnOneCellAtATime) {
    for (PawnType colour : kPlayOrder) {
        const board::Track& t = board::trackOf(colour);
        // The home column is numbered apart from the track, so the step from the turn into it is
        // checked on its own before the loop follows consecutive numbers.
        EXPECT_TRUE(isUnitStep(between(t.LastIndexBeforeFinalPath, t.HomeStartIndex))) << colourName(colour);
        for (std::int32_t cell = t.HomeStartIndex; cell < t.FinalPosition; ++cell)
            EXPECT_TRUE(isUnitStep(between(cell, cell + 1))) << colourName(colour) << " " << cell;
        // Both ends belong to the column, hence the + 1.
        EXPECT_EQ(t.FinalPosition - t.HomeStartIndex + 1, board::kHomeCells);
    }
}

TEST(BoardLayout, NoTwoCellsShareAPlaceAndAllFitTheBoard) {
    std::set<std::pair<float, float>> seen;
    for (std::int32_t cell = 1; cell <= board::kLastCell; ++cell) {
        const platform::Vec3 p = cellPlace(cell).position;
        // The insertion reports false when an earlier cell already has exactly these coordinates.
        EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "cell " << cell << " shares its place";
        // The added 0.5 is half a cell, so the cell's outer edge has to fit and not just its
        // centre.
        EXPECT_LE(std::fabs(p.x - board::kBoardCentre.x) + 0.5f, board::kBoardHalfSize) << cell;
        EXPECT_LE(std::fabs(p.y - board::kBoardCentre.y) + 0.5f, board::kBoardHalfSize) << cell;
    }
    EXPECT_LE(2 * board::kBoardHalfSize, 19.0f);
}

TEST(BoardLayout, TheNumberingKeepsTheTrackRelations) {
    // Shared by all colours, so a home cell used by two of them is caught as well as one repeated
    // within a column.
    std::set<std::int32_t> numbers;
    for (PawnType colour : kPlayOrder) {
        const board::Track& t = board::trackOf(colour);
        EXPECT_GE(t.StartPosition, 1);
        EXPECT_LE(t.StartPosition, board::kTrackCells);
        EXPECT_GE(t.LastIndexBeforeFinalPath, 1);
        EXPECT_LE(t.LastIndexBeforeFinalPath, board::kTrackCells);
        EXPECT_GT(t.HomeStartIndex, board::kTrackCells);
        for (std::int32_t cell = t.HomeStartIndex; cell <= t.FinalPosition; ++cell)
            EXPECT_TRUE(numbers.insert(cell).second) << "home cell " << cell << " is used twice";
        // The turn home is safe, the start is not (entering captures).
        const auto& safe = board::kSafeCells;
        EXPECT_NE(std::find(safe.begin(), safe.end(), t.LastIndexBeforeFinalPath), safe.end()) << colourName(colour);
        EXPECT_EQ(std::find(safe.begin(), safe.end(), t.StartPosition), safe.end()) << colourName(colour);
        // A colour that starts after its turn home reaches the goal well past the wrap (no bonus of 10 is split).
        if (t.StartPosition > t.LastIndexBeforeFinalPath) {
            // With 68 track cells the goal is at least 81, so a move of 10 that ends there starts
            // at 71 or later, already beyond the last track cell.
            EXPECT_GE(t.FinalPosition, board::kTrackCells + 13);
        }
    }
    // The set is sorted, so its last element is the highest home cell. As every number lies above
    // the track and none repeats, the matching size below proves that the home cells leave no gap.
    EXPECT_EQ(*numbers.rbegin(), board::kLastCell);
    EXPECT_EQ(static_cast<std::int32_t>(numbers.size()), board::kLastCell - board::kTrackCells);
}

TEST(BoardLayout, PawnsOnACellSpreadAlongItsLane) {
    // Where the track runs straight through a cell, the spread axis is the track's direction.
    for (std::int32_t cell = 1; cell <= board::kTrackCells; ++cell) {
        // Steps back by one with the wrap: for cell 1 of 68, (1 + 68 - 2) % 68 + 1 = 68. Adding
        // the track length keeps the left side of the remainder from going negative.
        const std::int32_t prev = (cell + board::kTrackCells - 2) % board::kTrackCells + 1;
        const std::int32_t next = cell % board::kTrackCells + 1;
        const Step in = between(prev, cell), out = between(cell, next);
        // At corners and bends the steps in and out differ, so the lane has no single direction
        // there and the cell is skipped.
        if (!isUnitStep(in) || !isUnitStep(out) || in.dx != out.dx || in.dy != out.dy) continue;
        EXPECT_EQ(cellPlace(cell).isVertical, in.dx == 0) << "cell " << cell;
    }
    for (PawnType colour : kPlayOrder) {
        const board::Track& t = board::trackOf(colour);
        for (std::int32_t cell = t.HomeStartIndex; cell < t.FinalPosition; ++cell)
            EXPECT_EQ(cellPlace(cell).isVertical, between(cell, cell + 1).dx == 0) << "cell " << cell;
        // On the goal they spread across the column's end instead.
        EXPECT_EQ(cellPlace(t.FinalPosition).isVertical, between(t.FinalPosition - 1, t.FinalPosition).dx != 0);
    }
}

TEST(BoardLayout, EachYardLiesNextToItsColoursStartCellAndHoldsItsSpotsClearOfTheCells) {
    for (PawnType colour : kPlayOrder) {
        const platform::Vec3 start = cellPlace(board::trackOf(colour).StartPosition).position;
        const platform::Vec3 own = board::yardCentre(colour);
        const float half = board::kYardSize / 2;
        // The start cell faces the yard's side across at most one unit: edge to edge.
        const float gapX = std::fabs(start.x - own.x) - half - 0.5f, gapY = std::fabs(start.y - own.y) - half - 0.5f;
        // Each gap is the distance between the edges of cell and yard along one axis, negative
        // where they overlap. The larger one is the real separation; the smaller must be zero or
        // less, so that the cell faces the yard's side and does not sit off its corner.
        EXPECT_LE(std::max(gapX, gapY), 1.0f) << colourName(colour);
        EXPECT_LE(std::min(gapX, gapY), 0.0f) << colourName(colour);
        for (PawnType other : kPlayOrder) {
            if (other == colour) continue;
            const platform::Vec3 o = board::yardCentre(other);
            EXPECT_LT(std::hypot(start.x - own.x, start.y - own.y), std::hypot(start.x - o.x, start.y - o.y));
        }
        for (const platform::Vec3& spot : board::yardSpots(colour)) {
            EXPECT_LT(std::fabs(spot.x - own.x), half) << colourName(colour);
            EXPECT_LT(std::fabs(spot.y - own.y), half) << colourName(colour);
            for (std::int32_t cell = 1; cell <= board::kLastCell; ++cell) {
                const platform::Vec3 c = cellPlace(cell).position;
                // Being a full unit away along one axis is enough to keep two unit squares apart,
                // so the larger of the two distances counts: offsets of 0.2 and 1.3 pass, 0.9 and
                // 0.9 do not.
                EXPECT_GE(std::max(std::fabs(c.x - spot.x), std::fabs(c.y - spot.y)), 1.0f) << cell;
            }
        }
    }
}

} // namespace
