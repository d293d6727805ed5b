#include <gtest/gtest.h>

#include "board/board_layout.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "support/board_fixture.hpp"

namespace {

class LandingMarks : public BoardTest {
protected:
    /// The cell a die's marker stands on, or 0 while it is hidden.
    int markedCell(int die) const {
        const platform::SceneObject* mark = h.anyObject(die == 1 ? "LandingDie1" : "LandingDie2");
        if (!mark || !mark->activeInHierarchy()) return 0;
        for (int cell = 1; cell <= board::kLastCell; ++cell) {
            const platform::Vec3 at = board::cellPlace(cell).position;
            if (std::abs(at.x - mark->position().x) < 1e-4f && std::abs(at.y - mark->position().y) < 1e-4f) return cell;
        }
        return -1;
    }
    platform::Color chooserValueColour(PawnType colour, int index, int die) const {
        const platform::SceneObject& chooser = pawn(colour, index).gameObject().child(0);
        return chooser.findChild(die == 1 ? "Die1Button" : "Die2Button")->child(0).get<platform::TextElement>()->color;
    }
};

TEST_F(LandingMarks, AnOpenChooserMarksWhereEachOfferedDieGoesInThatDiesColour) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 64); // 3 more to 67; a 6 from there would pass the home turn into the home column
    roll(3, 6);
    EXPECT_EQ(markedCell(1), 0) << "nothing is marked before a chooser opens";
    h.tap(pawnName(R, 0));
    EXPECT_EQ(markedCell(1), 13);
    EXPECT_EQ(markedCell(2), 16);
    for (int die : {1, 2})
        EXPECT_EQ(h.anyObject(die == 1 ? "LandingDie1" : "LandingDie2")->get<platform::SpriteRenderer>()->color,
                  chooserValueColour(R, 0, die));
    EXPECT_NE(chooserValueColour(R, 0, 1), chooserValueColour(R, 0, 2));

    // Another pawn's chooser takes the marks over; the first one closing leaves them.
    h.tap(pawnName(R, 1));
    EXPECT_EQ(markedCell(1), 67);
    EXPECT_EQ(markedCell(2), 70) << "up the home column";

    h.tap("Die1Button");
    EXPECT_EQ(markedCell(1), 0) << "a chosen die leaves no mark";
    EXPECT_EQ(markedCell(2), 0);
}

TEST_F(LandingMarks, ADieTheChooserDoesNotOfferMarksNothing) {
    start({U, C, N, N});
    place(R, 0, 74); // two short of the goal: a 4 would pass it
    roll(2, 4);
    h.tap(pawnName(R, 0));
    EXPECT_EQ(markedCell(1), 76);
    EXPECT_EQ(markedCell(2), 0);
}

} // namespace
