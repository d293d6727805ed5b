/*
 * Follows a tap from the marked pawn to the die it uses. Rolling marks the pawns that can move,
 * with TakeInput for die 1 and TakeInput2 for die 2, so each test rolls before it taps. A yard
 * pawn then enters at once, while a board pawn opens a chooser whose controls apply one die. A
 * used die reads 0, which is how the tests see what a tap has spent. One test also sweeps the
 * chooser's place over the cells and several window sizes.
 */
#include <cmath>
#include <string>

#include "board/board_layout.hpp"
#include "board/chooser_place.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "support/board_fixture.hpp"

namespace {

// The chooser is the pawn's first child; being active in the hierarchy also requires the pawn
// itself to be shown.
bool chooserShown(const Coin& pawn) { return pawn.gameObject().child(0).activeInHierarchy(); }
// The blink is an animation, so the animator's enabled flag tells whether it runs.
bool blinking(const Coin& pawn) { return pawn.gameObject().get<platform::Animator>()->enabled(); }

struct EntryCase {
    const char* name;
    int die1, die2;
    int left1, left2; // the dice after the entry
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

// A five on one die is used before a sum is considered, and die 1 before die 2. With 5 and 5 only
// die 1 goes to zero, leaving a second five to play; with 1 and 4 neither die is a five, so both
// are spent.
const EntryCase kEntries[] = {
    {"FiveOnDie1", 5, 3, 0, 3},
    {"FiveOnDie2", 2, 5, 2, 0},
    {"DoubleFiveUsesDie1First", 5, 5, 0, 5},
    {"SumOfFiveUsesBothDice", 1, 4, 0, 0},
};

class PawnEntry : public BoardTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PawnEntry, ATappedYardPawnJumpsOntoItsStartCell) {
    const EntryCase& c = GetParam();
    start({U, C, N, N});
    roll(c.die1, c.die2);
    // One tap is the whole move, with no chooser in between. Pawn 2 is used to show that the
    // tapped pawn enters and not simply the first.
    h.tap(pawnName(R, 2));
    const Coin& entered = pawn(R, 2);
    EXPECT_EQ(entered.CurrentTilePosition, 5);
    // Both cell fields have to agree after the jump, as there is no walk to bring them together.
    EXPECT_EQ(entered.TempCurrentTile, 5);
    EXPECT_FALSE(entered.CanMove) << "entering is a jump, not a walk";
    EXPECT_EQ(entered.gameObject().position(), entered.obj->position());
    EXPECT_EQ(AppController::DiceRandomNumber, c.left1);
    EXPECT_EQ(AppController::DiceRandomNUmber2, c.left2);
    EXPECT_EQ(last("stop")["cell"], 5) << "the after-move check ran";
    // The marks go at once, before the remaining die is handed out again.
    EXPECT_FALSE(anyMarked());
}

INSTANTIATE_TEST_SUITE_P(Cases, PawnEntry, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(BoardTest, TheSecondFiveOfADoubleFiveEntersASecondPawnWithDie2) {
    start({U, C, N, N});
    roll(5, 5);
    h.tap(pawnName(R, 0));
    // The first entry clears the marks. Only after the dispatch is the left-over five offered, so
    // tapping earlier would find no marked pawn.
    waitFor("dispatch");
    EXPECT_TRUE(pawn(R, 1).TakeInput2);
    h.tap(pawnName(R, 1));
    EXPECT_EQ(pawn(R, 1).CurrentTilePosition, 5);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 0);
}

// From 71 the 4 reaches 75, short of the goal on 76. Die 2 is shown but cannot be played, and
// pressing it closes the chooser without spending anything.
TEST_F(BoardTest, ABoardPawnMarkedOnlyForDie1OpensAChooserWhoseDie2ControlOnlyHidesIt) {
    start({U, C, N, N});
    place(R, 0, 71);
    roll(4, 6); // 71 + 6 passes the goal
    h.tap(pawnName(R, 0));
    ASSERT_TRUE(chooserShown(pawn(R, 0)));
    EXPECT_FALSE(blinking(pawn(R, 0))) << "opening a chooser stops the blinking";

    platform::SceneObject& die2 = h.object("Die2Button");
    ASSERT_FALSE(die2.get<platform::Button>()->interactable);
    // A finger near the control's corner.
    const platform::Vec3 corner = die2.position();
    // Aimed off the middle, so the whole area of the control has to react and not just its centre.
    h.tapWorld({corner.x + 0.4f, corner.y - 0.4f});
    EXPECT_FALSE(chooserShown(pawn(R, 0)));
    EXPECT_TRUE(pawn(R, 0).TakeInput) << "the pawn stays marked and can be tapped again";
    EXPECT_EQ(AppController::DiceRandomNumber, 4);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 6);
    EXPECT_FALSE(pawn(R, 0).CanMove);
    // No choice was recorded, which together with the unchanged dice shows that the press was only
    // a dismissal.
    EXPECT_EQ(eventCount("choose"), 0);

    choose(R, 0, 1);
    EXPECT_TRUE(pawn(R, 0).CanMove) << "the offered die still plays";
}

TEST_F(BoardTest, APawnOfferedOneDieTakesItFromATapAnywhereElseOnItsChooser) {
    struct Case {
        const char* name;
        int from, die1, die2; // the other die would run past the goal
        int die;
        int landing;
    };
    // From 71 the 4 fits and the 6 would reach 77; from 72 the 4 ends exactly on 76 and the 6
    // would reach 78. Each die is thus the only one offered once.
    const Case cases[] = {{"die 1 alone", 71, 4, 6, 1, 75}, {"die 2 alone", 72, 6, 4, 2, 76}};
    // The offered value's spot, the far corners of the bubble and the strip beside the other die's own
    // control, from the middle of the bubble's body, with x pointing from the other die to the offered one.
    const platform::Vec2 fromBody[] = {{0.55f, 0}, {1.05f, 0.5f}, {-1.05f, -0.5f}, {-0.55f, 0.52f}};
    for (const Case& c : cases)
        for (const platform::Vec2 at : fromBody) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
            // Every tap ends in a move, so each point needs a fresh match.
            start({U, C, N, N});
            place(R, 0, c.from);
            roll(c.die1, c.die2);
            h.tap(pawnName(R, 0));
            ASSERT_TRUE(chooserShown(pawn(R, 0)));
            const platform::Vec3 chooser = pawn(R, 0).gameObject().child(0).position();
            // The middle of the bubble's body is not the chooser's own origin, so its height is
            // taken from a die control.
            const float body = chooser.y + h.object("Die2Button").localPosition().y;
            // Die 1 lies on the left and die 2 on the right. The sign mirrors the points, so one
            // list serves both: x 1.05 becomes -1.05 when die 1 is offered.
            const float toOffered = c.die == 1 ? -1.0f : 1.0f;
            h.tapWorld({chooser.x + toOffered * at.x, body + at.y});
            waitFor("stop");
            EXPECT_EQ(last("choose")["die"], c.die);
            EXPECT_EQ(pawn(R, 0).CurrentTilePosition, c.landing);
        }
}

// In the design's window and on phones in portrait and landscape, at every cell.
TEST_F(BoardTest, OnEveryCellTheChooserIsWholeOnScreenBesideThePawnAndClearOfTheCentre) {
    start({U, C, N, N});
    place(R, 0, 10);
    roll(2, 4);
    // The sweep rolls only once. It relies on this mark staying with the pawn while it is set down
    // on cell after cell.
    ASSERT_TRUE(pawn(R, 0).TakeInput || pawn(R, 0).TakeInput2);
    const float centreHalf = 1.5f; // the goal square in the middle of the cross
    for (const auto& [width, height] : {std::pair{720, 1280}, {360, 640}, {390, 844}, {844, 390}}) {
        h.resize(width, height);
        // Read after the resize, because the visible area depends on the window's shape.
        const platform::Camera& camera = *platform::Camera::main();
        const auto [halfW, halfH] = camera.halfExtents();
        const platform::Vec3 eye = camera.gameObject().position();
        // Ends before the goal, where a pawn can no longer be tapped.
        for (int cell = 1; cell < pawn(R, 0).FinalPosition; ++cell) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " cell " + std::to_string(cell));
            // Leaves out numbers beyond the shared track that come before this colour's own home
            // column.
            if (cell > board::kTrackCells && cell < pawn(R, 0).HomeStartIndex) continue;
            place(R, 0, cell);
            platform::SceneObject& chooser = pawn(R, 0).gameObject().child(0);
            // Closed first, so that the tap opens it anew and its place is worked out for the new
            // cell.
            chooser.SetActive(false);
            h.tap(pawnName(R, 0));
            ASSERT_TRUE(chooser.activeInHierarchy());
            const platform::Vec3 at = chooser.position();
            const platform::Vec3 p = pawn(R, 0).gameObject().position();
            const float left = at.x - board::kChooserWidth / 2, right = at.x + board::kChooserWidth / 2;
            const float bottom = at.y - board::kChooserHeight / 2, top = at.y + board::kChooserHeight / 2;
            EXPECT_TRUE(left >= eye.x - halfW && right <= eye.x + halfW && bottom >= eye.y - halfH &&
                        top <= eye.y + halfH)
                << "cut by the screen's edge";
            const platform::Vec3 c = board::kBoardCentre;
            // Two boxes overlap when all four comparisons hold. They are strict, so a chooser that
            // only touches the square's edge passes.
            EXPECT_FALSE(right > c.x - centreHalf && left < c.x + centreHalf && top > c.y - centreHalf &&
                         bottom < c.y + centreHalf)
                << "over the centre";
            // The room between the pawn and the view's edge on its side away from the middle.
            const float roomToEdge = p.y > c.y ? eye.y + halfH - p.y : p.y - (eye.y - halfH);
            // The outer side is demanded only where the bubble fits there. In a low landscape
            // window it may not, and then only the other rules apply.
            const bool roomAway = 1.15f + board::kChooserHeight <= roomToEdge;
            if (roomAway) {
                EXPECT_GT(std::abs(at.y - c.y), std::abs(p.y - c.y)) << "on the pawn's side away from the middle";
            }
            // The pawn must lie within the bubble's width, so a chooser pushed in from a side edge
            // still belongs visibly to its pawn.
            EXPECT_TRUE(p.x >= left && p.x <= right) << "beside the pawn";
        }
    }
}

TEST_F(BoardTest, TheChooserOffersOnlyTheDiceThePawnMayUseAndShowsBothValues) {
    // From 72 the 6 would run past the goal; the 4 ends on it.
    start({U, C, N, N});
    place(R, 0, 72);
    roll(6, 4);
    ASSERT_FALSE(pawn(R, 0).TakeInput);
    ASSERT_TRUE(pawn(R, 0).TakeInput2);
    h.tap(pawnName(R, 0));
    platform::SceneObject& die1 = h.object("Die1Button");
    platform::SceneObject& die2 = h.object("Die2Button");
    EXPECT_FALSE(die1.get<platform::Button>()->interactable);
    // The value is still written but its text is switched off, so the control must not be read as
    // offered just because it holds a 6.
    EXPECT_FALSE(die1.child(0).get<platform::TextElement>()->enabled());
    EXPECT_EQ(die1.child(0).get<platform::TextElement>()->text, "6");
    EXPECT_TRUE(die2.get<platform::Button>()->interactable);
    EXPECT_TRUE(die2.child(0).get<platform::TextElement>()->enabled());
    EXPECT_EQ(die2.child(0).get<platform::TextElement>()->text, "4");
    EXPECT_FALSE(die1.get<platform::SpriteRenderer>()->enabled()) << "the controls' own backgrounds are off";
}

TEST_F(BoardTest, TappingASecondMarkedPawnMovesTheChooserToIt) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 30);
    roll(2, 4);
    h.tap(pawnName(R, 0));
    ASSERT_TRUE(chooserShown(pawn(R, 0)));
    // Only one chooser is open at a time: opening the second has to close the first without
    // playing a die.
    h.tap(pawnName(R, 1));
    EXPECT_FALSE(chooserShown(pawn(R, 0)));
    EXPECT_TRUE(chooserShown(pawn(R, 1)));
}

TEST_F(BoardTest, ATapWherePawnsOverlapReachesTheMarkedPawnUnderneath) {
    // Three of Blue's pawns share safe cell 12 with Red's; spreading moves two, so Blue's third lies
    // exactly over Red's pawn.
    start({U, U, N, N});
    for (int i = 0; i < 3; ++i) place(B, i, 12);
    place(R, 0, 12);
    ViewController::Find().CheckPawnsAtSamePos(pawn(R, 0).gameObject());
    const platform::Vec3 spot = pawn(R, 0).gameObject().position();
    const platform::TapTarget* top = h.engine().TapTargetAt({spot.x, spot.y});
    // Guards the set-up: if Red's pawn lay on top, the tap below would succeed without testing the
    // overlap.
    ASSERT_NE(top, pawn(R, 0).gameObject().get<platform::TapTarget>()) << "the fixture must bury the red pawn";
    ASSERT_NE(top->gameObject().get<Coin>(), nullptr) << "under another pawn";
    roll(2, 4);
    ASSERT_TRUE(pawn(R, 0).TakeInput);
    // Tapped by place rather than by name, so the choice among the stacked pawns is left to the
    // game. The mark decides, not the drawing order.
    h.tapWorld({spot.x, spot.y});
    EXPECT_TRUE(chooserShown(pawn(R, 0)));
    choose(R, 0, 1);
    EXPECT_TRUE(pawn(R, 0).CanMove);
}

TEST_F(BoardTest, AfterADieIsAppliedNoPawnIsMarkedBlinkingOrScaled) {
    start({U, C, N, N});
    place(R, 0, 10);
    place(R, 1, 30);
    roll(2, 4);
    h.step(20); // let the blink grow the pawns
    // Makes sure the blink has really changed the scale, or the check for a scale of 1 at the end
    // would prove nothing.
    ASSERT_NE(pawn(R, 1).gameObject().localScale().x, 1.0f);
    choose(R, 0, 2);
    for (PawnType colour : kPlayOrder)
        for (int i = 0; i < 4; ++i) {
            const Coin& p = pawn(colour, i);
            // Covers all colours and both dice, including Red's pawn 1, which was marked but not
            // chosen.
            EXPECT_FALSE(p.TakeInput || p.TakeInput2 || blinking(p) || chooserShown(p));
            EXPECT_EQ(p.gameObject().localScale(), (platform::Vec3{1, 1, 1}));
        }
    EXPECT_EQ(AppController::DiceRandomNUmber2, 0);
    EXPECT_EQ(last("choose")["value"], 4);
}

struct IgnoredTap {
    const char* name;
    int die1, die2;
    int cell; // of the tapped Red pawn 0
    bool dialog;
};

void PrintTo(const IgnoredTap& c, std::ostream* os) { *os << c.name; }

// A pawn on 76 is already home; one on 10 is marked but blocked by the dialog; one in the yard
// gets neither a five nor a sum of five from 2 and 4.
const IgnoredTap kIgnored[] = {
    {"UnmarkedBoardPawn", 2, 4, 76, false}, // home: never marked
    {"MarkedPawnUnderADialog", 2, 4, 10, true},
    {"YardPawnWithoutAFive", 2, 4, 0, false},
};

class IgnoredTaps : public BoardTest, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(IgnoredTaps, ChangeNothing) {
    const IgnoredTap& c = GetParam();
    start({U, C, N, N});
    place(R, 0, c.cell);
    // Gives Red another pawn that can use the dice, so the roll is not lost for want of a move and
    // stays readable below.
    place(R, 1, 20);
    roll(c.die1, c.die2);
    // Raised only after the roll, so that the pawn is already marked, and lowered right after the
    // tap because the flag is static and would reach into later cases.
    AppController::_isDialogue = c.dialog;
    h.tap(pawnName(R, 0));
    AppController::_isDialogue = false;
    EXPECT_FALSE(chooserShown(pawn(R, 0)));
    EXPECT_EQ(pawn(R, 0).CurrentTilePosition, c.cell);
    EXPECT_EQ(AppController::DiceRandomNumber, c.die1);
    EXPECT_EQ(AppController::DiceRandomNUmber2, c.die2);
}

INSTANTIATE_TEST_SUITE_P(Cases, IgnoredTaps, ::testing::ValuesIn(kIgnored),
                         [](const ::testing::TestParamInfo<IgnoredTap>& info) { return info.param.name; });

} // namespace
