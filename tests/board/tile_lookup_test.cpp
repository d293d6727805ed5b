/*
 * Checks how a pawn's cell number is turned into a tile. The tests set TempCurrentTile by hand,
 * call FindCurrentTile or AdvanceToNextTile, and read the found tile back from obj.
 * CurrentTilePosition, the cell where the leg ends, is watched alongside, because only a step from
 * the goal may change it.
 */
#include <gtest/gtest.h>

#include "board/board_layout.hpp"
#include "board/tiles_unique_id.hpp"
#include "platform/engine/engine.hpp"
#include "support/board_fixture.hpp"

namespace {

class TileLookup : public BoardTest {
protected:
    void SetUp() override { start({U, U, U, U}); }
};

TEST_F(TileLookup, WithTwoTilesOfOneNumberWalkingFindsTheFirstAndPlacingUsesTheLast) {
    platform::SceneObject& first = h.object("5");
    // The duplicate shares the name "5" but gets its own position, so the position shows which
    // tile placing used while obj shows which one the walk found.
    platform::SceneObject& second = h.engine().CreateObject("5", &h.object("TileParent"));
    second.setLocalPosition({-3, -3, 0});
    second.addComponent<TilesUniqueId>();
    h.step(); // the new tile reads its number at its start

    Coin& red = pawn(PawnType::Red, 0);
    red.PlaceOnStartCell();
    EXPECT_EQ(red.CurrentTilePosition, 5);
    EXPECT_EQ(red.TempCurrentTile, 5);
    EXPECT_EQ(red.gameObject().position(), second.position());
    EXPECT_EQ(red.obj, &first);

    red.TempCurrentTile = 4;
    red.AdvanceToNextTile();
    EXPECT_EQ(red.obj, &first);
}

TEST_F(TileLookup, ACellWithoutATileLeavesTheTargetAsItWas) {
    Coin& coin = pawn(PawnType::Blue, 1);
    coin.TempCurrentTile = 30;
    coin.FindCurrentTile();
    ASSERT_EQ(coin.obj, &h.object("30"));
    // Neither the cells below 1 nor the one just past the last have a tile. A failed search keeps
    // obj on 30 instead of clearing it.
    for (int missing : {0, -1, board::kLastCell + 1}) {
        coin.TempCurrentTile = missing;
        coin.FindCurrentTile();
        EXPECT_EQ(coin.obj, &h.object("30")) << missing;
    }
}

TEST_F(TileLookup, AdvancingFromTheGoalClampsTheWalkThere) {
    const struct {
        PawnType colour;
        int current; // wherever the leg was meant to end
    } cases[] = {{PawnType::Red, 74}, {PawnType::Blue, 3}, {PawnType::Green, 99}, {PawnType::Yellow, 200}};
    for (const auto& c : cases) {
        Coin& coin = pawn(c.colour, 2);
        const int goal = coin.FinalPosition;
        coin.CurrentTilePosition = c.current;
        coin.TempCurrentTile = goal;
        coin.FindCurrentTile();
        coin.AdvanceToNextTile();
        // The walk counter still steps past the goal, while the leg's end is pulled back to the
        // goal whatever it held, be it 3 or 200.
        EXPECT_EQ(coin.TempCurrentTile, goal + 1) << colourName(c.colour);
        EXPECT_EQ(coin.CurrentTilePosition, goal) << colourName(c.colour);
    }
}

TEST_F(TileLookup, AdvancingOnTheWayMovesOnOneCellAndFindsItsTile) {
    Coin& coin = pawn(PawnType::Yellow, 0);
    coin.CurrentTilePosition = 45;
    coin.TempCurrentTile = 40;
    coin.AdvanceToNextTile();
    EXPECT_EQ(coin.TempCurrentTile, 41);
    EXPECT_EQ(coin.CurrentTilePosition, 45);
    EXPECT_EQ(coin.obj, &h.object("41"));
}

} // namespace
