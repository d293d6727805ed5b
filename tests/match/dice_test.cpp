/*
 * Exercises a seat's dice on the board: when a roll starts, what the dice show before, during and
 * after it, and which values reach AppController. A person's roll goes from a tap through the roll
 * animation to new values in the two shared die fields, which the match then takes; a computer's
 * roll starts by itself. The fixture tells these phases apart by the child renderers that are
 * enabled, and counts rolls by their sound. Dice have to be forced before the roll that uses them.
 * The last test leaves out the animation and checks how the random values spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "art/sound.hpp"
#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "match/dice_anim_controller.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "support/board_fixture.hpp"

namespace {

constexpr double kRollSeconds = 0.6; // the roll animation
constexpr std::string_view kRollSound = art::sound::kDiceRoll;

class Dice : public BoardTest {
protected:
    /// Rolls so far: each plays the roll sound once.
    int rolls() {
        const auto& played = h.audio().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == kRollSound; }));
    }
    const platform::SpriteRenderer& child(std::string_view dice, std::size_t index) const {
        return *h.object(dice).child(index).get<platform::SpriteRenderer>();
    }
    // Children 0 and 1 are the result faces, 2 and 3 the rolling look. One pair must be on and the
    // other off, so a half-switched state fails both this check and showsRolling().
    bool showsResult(std::string_view dice) const {
        return child(dice, 0).enabled() && child(dice, 1).enabled() && !child(dice, 2).enabled() &&
               !child(dice, 3).enabled();
    }
    bool showsRolling(std::string_view dice) const {
        return !child(dice, 0).enabled() && !child(dice, 1).enabled() && child(dice, 2).enabled() &&
               child(dice, 3).enabled();
    }
    platform::Animator& glowOf(std::string_view dice) const {
        return *h.component<DiceAnimController>(dice).DiceGlowAnimator;
    }
};

TEST_F(Dice, AHumansDiceWaitForATapThenRollShowAndHandOverTheValues) {
    start({U, C, N, N});
    h.runFor(3);
    EXPECT_EQ(rolls(), 0);
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Red);
    // The value held before any roll. The 4 forced below differs from it, so the check after the
    // roll cannot pass on a leftover value.
    EXPECT_EQ(AppController::DiceRandomNumber, 3);
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
    EXPECT_TRUE(glowOf("DiceRed").enabled());

    h.forceDice(4, 6);
    h.tap("DiceRed");
    EXPECT_TRUE(showsRolling("DiceRed"));
    EXPECT_FALSE(AppController::isDiceReadyToRoll);
    EXPECT_FALSE(glowOf("DiceRed").enabled());
    const platform::Vec3 rest{0.824153f, 0.4726686f, 0};
    // Compared exactly: switching the glow off has to put its size back, not leave it wherever the
    // animation had got to.
    EXPECT_EQ(glowOf("DiceRed").gameObject().localScale(), rest);

    h.runFor(kRollSeconds);
    EXPECT_EQ(rolls(), 1);
    EXPECT_EQ(AppController::DiceRandomNumber, 4);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 6);
    EXPECT_TRUE(showsResult("DiceRed"));
    EXPECT_EQ(child("DiceRed", 0).sprite.path, art::sprite::kDice4);
    EXPECT_EQ(child("DiceRed", 1).sprite.path, art::sprite::kDice6);
    // Half a second later the match takes the roll; with nothing to move the turn passes a second on.
    h.runFor(1.6);
    // 0.5 + 1 seconds fit into the 1.6 with 0.1 to spare. A pawn leaves the yard on a 5, so a 4
    // and a 6 move nothing.
    EXPECT_EQ(Coin::CurrentTurn, PawnType::Blue);
}

TEST_F(Dice, AComputersDiceRollWithoutATapAndIgnoreTaps) {
    // Forced before start() because the computer's roll begins with its turn and waits for no tap.
    h.forceDice(2, 3);
    start({C, U, N, N});
    EXPECT_FALSE(h.component<platform::TapTarget>("DiceRed").enabled());
    EXPECT_TRUE(h.anyObject("DiceBlue")->get<platform::TapTarget>()->enabled());
    h.tap("DiceRed"); // while its roll runs
    h.runFor(kRollSeconds);
    EXPECT_EQ(rolls(), 1);
    EXPECT_EQ(AppController::DiceRandomNumber, 2);
    EXPECT_EQ(AppController::DiceRandomNUmber2, 3);
    EXPECT_TRUE(AppController::isDiceReadyToRoll) << "a computer's turn keeps the dice ready";
    // The dice read as ready now, so the flag cannot be what stops this tap; the tap target is
    // switched off.
    h.tap("DiceRed");
    h.runFor(1);
    EXPECT_EQ(rolls(), 1);
}

TEST_F(Dice, AComputerGivenTheTurnShowsTheRollingLookAtOnce) {
    // There is no 5 in these rolls, so with every pawn in the yard Red cannot move and the turn
    // passes to Blue.
    for (int i = 0; i < 4; ++i) h.forceDice(1, 2);
    start({U, C, N, N});
    h.tap("DiceRed");
    ASSERT_TRUE(h.runUntil([] { return Coin::CurrentTurn == PawnType::Blue; }, 4));
    // No frame runs between the change of turn and this check, so the rolling look has to be on in
    // the very frame Blue gets the turn.
    EXPECT_TRUE(showsRolling("DiceBlue"));
    h.runFor(kRollSeconds);
    EXPECT_TRUE(showsResult("DiceBlue"));
}

TEST_F(Dice, TwoFingersInOneFrameAndATapDuringTheRollStartOneRoll) {
    start({U, C, N, N});
    const platform::Vec3 p = platform::Camera::main()->WorldToScreenPoint(h.object("DiceRed").position());
    // Both touches go in before the single step(), so the dice get two presses in the same frame.
    h.engine().input().touchDown(0, {p.x, p.y});
    h.engine().input().touchDown(1, {p.x + 4, p.y});
    h.step();
    h.engine().input().touchUp(0, {p.x, p.y});
    h.engine().input().touchUp(1, {p.x + 4, p.y});
    h.step();
    const platform::Animator& animator = h.component<platform::Animator>("DiceRed");
    ASSERT_EQ(animator.currentClip(), "Roll");
    h.runFor(0.2);
    // A clip started again would fall back towards 0, below the time noted here.
    const float into = animator.clipTime();
    h.tap("DiceRed");
    EXPECT_GT(animator.clipTime(), into) << "the roll went on instead of starting again";
    h.runFor(kRollSeconds);
    EXPECT_EQ(rolls(), 1);
    EXPECT_FALSE(AppController::isDiceReadyToRoll);
}

TEST_F(Dice, AnOpenDialogSwallowsTheTap) {
    start({U, C, N, N});
    AppController::_isDialogue = true;
    h.tap("DiceRed");
    h.runFor(1);
    EXPECT_EQ(rolls(), 0);
    // The swallowed tap must leave the dice ready, or the tap after the dialog closes could not
    // start the roll.
    EXPECT_TRUE(AppController::isDiceReadyToRoll);
    EXPECT_TRUE(showsResult("DiceRed"));

    AppController::_isDialogue = false;
    h.tap("DiceRed");
    h.runFor(kRollSeconds);
    EXPECT_EQ(rolls(), 1);
}

TEST_F(Dice, ShownAgainTheDiceWearTheLastFirstFaceAndStopReapplyingTheFaces) {
    start({U, C, N, N});
    h.forceDice(4, 6);
    h.tap("DiceRed");
    h.runFor(kRollSeconds);
    platform::SceneObject& dice = h.object("DiceRed");
    auto& controller = *dice.get<DiceAnimController>();
    ASSERT_TRUE(controller.hasClicked);

    dice.SetActive(false);
    // Hiding the dice ends the state of the finished roll; shown again, they glow and wait for a
    // new tap.
    EXPECT_FALSE(controller.hasClicked);
    EXPECT_FALSE(controller.DiceGlowAnimator->enabled());
    dice.SetActive(true);
    EXPECT_EQ(dice.get<platform::SpriteRenderer>()->sprite.path, art::sprite::kDice4);
    EXPECT_TRUE(controller.DiceGlowAnimator->enabled());
    // A face that was not rolled serves as a marker: if the controller still wrote the rolled
    // faces every frame, the 4 would be back after the step.
    dice.child(0).get<platform::SpriteRenderer>()->sprite = platform::Sprite::load(std::string(art::sprite::kDice1));
    h.step();
    EXPECT_EQ(child("DiceRed", 0).sprite.path, art::sprite::kDice1);
}

TEST_F(Dice, RolledValuesAreUniformAndIndependent) {
    start({U, C, N, N});
    platform::SceneObject& dice = h.object("DiceRed");
    // Gives 1200 expected rolls for each face and 200 for each of the 36 pairs.
    constexpr int kRolls = 7200;
    std::array<int, 6> first{}, second{};
    std::array<int, 36> pairs{};
    for (int i = 0; i < kRolls; ++i) {
        h.engine().SendMessage(dice, "RollDiceRed"); // what the roll animation's end calls
        const int a = AppController::DiceRandomNumber, b = AppController::DiceRandomNUmber2;
        // Has to hold before the counting: a 0 would become a huge index in the casts below.
        ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6) << a << ", " << b;
        ++first[static_cast<std::size_t>(a - 1)];
        ++second[static_cast<std::size_t>(b - 1)];
        // Pairs are numbered 0 to 35: a 4 and a 6 give 3 * 6 + 5 = 23.
        ++pairs[static_cast<std::size_t>((a - 1) * 6 + b - 1)];
    }
    auto chiSquare = [](const auto& counts, double expected) {
        double sum = 0;
        for (int n : counts) sum += (n - expected) * (n - expected) / expected;
        return sum;
    };
    // Critical values at p = 0.001: 20.52 for 5 degrees of freedom, 66.62 for 35.
    EXPECT_LT(chiSquare(first, kRolls / 6.0), 20.52);
    EXPECT_LT(chiSquare(second, kRolls / 6.0), 20.52);
    // Two dice that always matched would pass both checks above. Here six pairs would come 1200
    // times instead of 200, adding 5000 each, and thirty would never come, adding 200 each: 36000
    // in all.
    EXPECT_LT(chiSquare(pairs, kRolls / 36.0), 66.62);
}

} // namespace
