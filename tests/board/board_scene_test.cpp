/*
 * Starts the board and checks it as it stands before a roll: tiles, pawns, safe-cell markers,
 * dice, glows and sound. Expected places and track numbers are read from the board layout, so the
 * tests compare the built scene with that table instead of repeating its numbers. The pawn count,
 * safe-cell switch and sound setting are statics on AppController, so each test that changes one
 * sets it before loading and then looks at what loading made of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/sound.hpp"
#include "board/board_layout.hpp"
#include "board/tiles_unique_id.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/audio.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"

namespace {

using BoardScene = BoardTest;

// The child count is what makes the loop complete: each name from 1 to kLastCell is found under
// TileParent, and with exactly that many children there is no room for an extra or doubled tile.
TEST_F(BoardScene, TilesCarryTheNumbersOfTheirNamesAndLieWhereTheLayoutPutsThem) {
    start({U, U, U, U});
    const platform::SceneObject& tiles = h.object("TileParent");
    ASSERT_EQ(tiles.childCount(), static_cast<std::size_t>(board::kLastCell));
    for (std::int32_t cell = 1; cell <= board::kLastCell; ++cell) {
        const platform::SceneObject& tile = h.object(std::to_string(cell));
        const auto* id = tile.get<TilesUniqueId>();
        // Asserted, not expected, because the pointer is read on the lines below.
        ASSERT_NE(id, nullptr) << cell;
        EXPECT_EQ(id->MyTileId, cell);
        EXPECT_EQ(tile.parent(), &tiles);
        const board::CellPlace place = board::cellPlace(cell);
        EXPECT_EQ(tile.position(), place.position) << cell;
        EXPECT_EQ(id->isVertical, place.isVertical) << cell;
    }
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pawn(colour, i).TileParent, &tiles);
}

TEST_F(BoardScene, PawnsWaitOnTheirYardSpotsWithTheirColoursTrack) {
    start({U, U, U, U});
    for (PawnType colour : kPlayOrder) {
        const board::Track& track = board::trackOf(colour);
        for (int i = 0; i < 4; ++i) {
            const Coin& coin = pawn(colour, i);
            EXPECT_EQ(coin.PawnColor, colour);
            // Zero is a pawn that waits in its yard from the start. A captured pawn is back on the
            // same spot but carries -1, so the two can be told apart.
            EXPECT_EQ(coin.CurrentTilePosition, 0);
            EXPECT_EQ(coin.InitialPosition, board::yardSpots(colour)[static_cast<std::size_t>(i)]);
            EXPECT_EQ(coin.gameObject().position(), coin.InitialPosition);
            EXPECT_EQ(coin.pawnMovementShiftMovement, board::kTrackCells);
            EXPECT_EQ(coin.StartPosition, track.StartPosition);
            EXPECT_EQ(coin.LastIndexBeforeFinalPath, track.LastIndexBeforeFinalPath);
            EXPECT_EQ(coin.HomeStartIndex, track.HomeStartIndex);
            EXPECT_EQ(coin.FinalPosition, track.FinalPosition);
            ASSERT_NE(coin.pawnAudio, nullptr);
            EXPECT_EQ(coin.pawnAudio, coin.gameObject().get<platform::AudioSource>());
            // The source holds the capture clip, while the step sound is kept apart in
            // coinMoveSound.
            EXPECT_EQ(coin.pawnAudio->clip, art::sound::kCapture);
            EXPECT_FALSE(coin.pawnAudio->mute);
            EXPECT_EQ(coin.coinMoveSound, art::sound::kStep);
            // The chooser is reached by index here and in the tap tests, so it has to stay the
            // pawn's first child.
            EXPECT_FALSE(coin.gameObject().child(0).activeSelf()) << "die chooser";
            EXPECT_FALSE(coin.FireWorks->activeSelf());
            EXPECT_FALSE(coin.gameObject().get<platform::Animator>()->enabled()) << "highlight";
        }
    }
}

// Two rules that act separately. A pawn is shown when its seat is taken and its index is below
// NumOfCoins; its tap target is off only for the computer's seat, whatever the index. Red's pawn 2
// is therefore hidden yet tappable.
TEST_F(BoardScene, SeatsAndThePawnCountDecideWhichPawnsAreShownAndWhichCanBeTapped) {
    AppController::NumOfCoins = 2; // as the seat screen chose
    start({U, C, N, U});
    // Starting the match must leave the chosen count alone.
    EXPECT_EQ(AppController::NumOfCoins, 2);
    const struct {
        PawnType colour;
        bool shown, tappable;
    } expected[] = {
        {PawnType::Red, true, true},
        {PawnType::Blue, true, false},
        {PawnType::Yellow, false, true},
        {PawnType::Green, true, true},
    };
    for (const auto& e : expected)
        for (int i = 0; i < 4; ++i) {
            const platform::SceneObject& p = pawn(e.colour, i).gameObject();
            EXPECT_EQ(p.activeSelf(), e.shown && i < 2) << colourName(e.colour) << i;
            EXPECT_EQ(p.get<platform::TapTarget>()->enabled(), e.tappable) << colourName(e.colour) << i;
        }
}

// Each round builds its own harness, so the second board is loaded afresh with the switch the
// other way.
TEST(BoardSceneSafeCells, MarkersFollowTheSwitchWhileTheSafeCellsStay) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        Harness h;
        AppController::ShowSafeCell = show;
        h.load(scenes::Board);
        const ViewController& registry = h.component<ViewController>("ViewController");
        EXPECT_EQ(registry.SafePositions, std::vector<int>(board::kSafeCells.begin(), board::kSafeCells.end()));
        // The loop below indexes safeCells by the positions of kSafeCells, so marker i has to
        // belong to safe cell i and the sizes must agree first.
        ASSERT_EQ(registry.safeCells.size(), board::kSafeCells.size());
        for (std::size_t i = 0; i < board::kSafeCells.size(); ++i) {
            EXPECT_EQ(registry.safeCells[i]->activeInHierarchy(), show);
            EXPECT_EQ(registry.safeCells[i]->position(), board::cellPlace(board::kSafeCells[i]).position);
        }
        // Asked in both rounds: hiding the markers must not change the rule. Cell 5, Red's start
        // cell, is not safe.
        EXPECT_TRUE(registry.IsSafe(17));
        EXPECT_FALSE(registry.IsSafe(5));
    }
}

TEST_F(BoardScene, OpensOnRedsDiceAndGlowWithAnEmptyBlockadeTable) {
    start({U, U, U, U});
    for (PawnType colour : kPlayOrder) {
        const std::string name(colourName(colour));
        const bool red = colour == PawnType::Red;
        EXPECT_EQ(h.shown("Dice" + name), red) << name;
        EXPECT_EQ(h.shown(name + "Glow"), red) << name;
        EXPECT_FALSE(h.shown(name + "Wins")) << name;
    }
    EXPECT_FALSE(h.shown("GameOverDialogue"));
    // Cells are numbered from 1, so a zero can stand for an empty slot.
    EXPECT_EQ(table(), std::vector<int>(board::kBlockadeSlots, 0));
    const GameManager& manager = GameManager::Find();
    EXPECT_TRUE(manager.isGamePlay);
    for (PawnType colour : kPlayOrder) {
        // Three of the four dice and glows are hidden now, hence the lookup that also finds
        // inactive objects.
        EXPECT_EQ(manager.DiceOf(colour), h.anyObject("Dice" + std::string(colourName(colour))));
        EXPECT_EQ(manager.GlowOf(colour), h.anyObject(std::string(colourName(colour)) + "Glow"));
    }
}

TEST_F(BoardScene, SoundsOffMutesThePawnsAndTheDice) {
    // Despite its name this flag also silences effects such as captures.
    AppController::isMusic = false;
    start({U, C, U, C});
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(pawn(colour, i).pawnAudio->mute) << colourName(colour) << i;
    EXPECT_TRUE(h.component<platform::AudioSource>("DiceRed").mute);
}

} // namespace
