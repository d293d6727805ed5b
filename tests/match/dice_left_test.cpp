#include <gtest/gtest.h>

#include <string>

#include "core/app_controller.hpp"
#include "match/dice_anim_controller.hpp"
#include "match/match_caption.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "support/board_fixture.hpp"

namespace {

/// What Red's dice show of the roll: which faces are dimmed, and the bonus token beside them.
class DiceLeft : public BoardTest {
protected:
    bool dimmed(int die) const {
        const platform::SceneObject& face = h.object("DiceRed").child(static_cast<std::size_t>(die - 1));
        return face.get<platform::SpriteRenderer>()->color == DiceAnimController::kUsedTint;
    }
    std::string token() const {
        if (!h.shown("DiceRed") || !h.object("DiceRed").findChild("Bonus")->activeInHierarchy()) return "";
        return h.object("DiceRed").findChild("Bonus")->findChild("Value")->get<platform::TextElement>()->text;
    }
    std::string caption() const { return h.object("Caption").get<platform::TextElement>()->text; }
};

TEST_F(DiceLeft, APlayedDieDimsAndAPendingBonusShowsBesideTheDice) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 30);
    place(B, 0, 13);
    roll(3, 4);
    EXPECT_FALSE(dimmed(1));
    EXPECT_FALSE(dimmed(2));
    EXPECT_EQ(token(), "");

    choose(R, 0, 1); // 3 to cell 13: Blue's pawn goes home and a move of 20 waits
    waitFor("dispatch");
    EXPECT_TRUE(dimmed(1)) << "the 3 is played";
    EXPECT_FALSE(dimmed(2));
    EXPECT_EQ(token(), "+20");
    h.runFor(3 * MatchCaption::kLinger);
    EXPECT_EQ(caption(), "Red: move 20 or 4");

    choose(R, 1, 2); // 4 to cell 34
    waitFor("dispatch");
    EXPECT_TRUE(dimmed(1));
    EXPECT_TRUE(dimmed(2));
    EXPECT_EQ(token(), "+20") << "the bonus still waits";
    h.runFor(MatchCaption::kLinger);
    EXPECT_EQ(caption(), "Red: move 20");

    choose(R, 1, 1); // 20 to cell 54
    waitFor("turn");
    EXPECT_EQ(token(), "");
}

TEST_F(DiceLeft, DiceWaitingForTheNextRollShowAtFullStrength) {
    // Doubles: once both are played, the dice wait for another roll and show nothing as used.
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 30);
    roll(2, 2);
    choose(R, 0, 2);
    waitFor("dispatch");
    ASSERT_TRUE(dimmed(2));
    choose(R, 1, 1);
    waitFor("again");
    h.step();
    EXPECT_FALSE(dimmed(1));
    EXPECT_FALSE(dimmed(2));
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
}

} // namespace
