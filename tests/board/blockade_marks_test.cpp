/*
 * Places blockades on the track and checks which rings show and in what tint. The rings are read
 * from the active children of the BlockadeMarks scene object. The list is compared before a second
 * blockade forms, while it stands and after it dissolves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "art/palette.hpp"
#include "board/board_layout.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "support/board_fixture.hpp"

namespace {

/// The cells ringed as blockades, each with its ring's tint.
class BlockadeMarksTest : public BoardTest {
protected:
    struct Ring {
        int cell;
        platform::Color tint;
        friend bool operator==(const Ring&, const Ring&) = default;
    };
    std::vector<Ring> rings() const {
        std::vector<Ring> shown;
        for (const platform::SceneObject* ring : h.object("BlockadeMarks").children()) {
            if (!ring->activeInHierarchy()) continue;
            // A ring's cell is found by matching its position against each track cell, within 1e-4
            // for rounding. A ring that lies on no track cell is left out. The list keeps the
            // order of the children, so the expected vectors depend on that order too.
            for (int cell = 1; cell <= board::kTrackCells; ++cell) {
                const platform::Vec3 at = board::cellPlace(cell).position;
                if (std::fabs(at.x - ring->position().x) < 1e-4f && std::fabs(at.y - ring->position().y) < 1e-4f)
                    shown.push_back({cell, ring->get<platform::SpriteRenderer>()->color});
            }
        }
        return shown;
    }
    static platform::Color seat(std::size_t i) { return platform::Color::rgb(art::palette::kSeatColours[i]); }
};

TEST_F(BlockadeMarksTest, ABlockadeIsRingedInItsColourWhileItStands) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 14);
    blockade(B, 0, 1, 30);
    h.step();
    EXPECT_EQ(rings(), (std::vector<Ring>{{30, seat(1)}}));

    roll(4, 6); // Red's pawn 1 joins its other pawn on 14: a blockade of Red's
    choose(R, 0, 1);
    waitFor("blockade");
    waitFor("dispatch");
    EXPECT_EQ(rings(), (std::vector<Ring>{{30, seat(1)}, {14, seat(0)}}));

    choose(R, 1, 2); // and one of them walks on: the blockade is gone
    waitFor("stop");
    h.step();
    EXPECT_EQ(rings(), (std::vector<Ring>{{30, seat(1)}}));
}

} // namespace
