/*
 * Taps the switches of the rules screen and checks the static flags behind them, how each switch
 * is drawn and what is logged. One table ties each switch to its flag and starting value, and most
 * tests loop over it. They count on the flags standing at those values when a test begins, so a
 * loop that flips a switch flips it back before moving on. The last two tests leave the screen and
 * return, to show that it draws the current flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/log.hpp"
#include "scenes/scene_list.hpp"
#include "support/harness.hpp"

namespace {

// The flag is a pointer so that a test reads the live value after each tap, and so that two rules
// can be told apart by address.
struct Rule {
    const char* switchName;
    bool* flag;
    bool onAtStart; // in a fresh process
};

// KillOpponent alone starts off, so its first tap turns it on where the others' first tap turns
// them off.
constexpr Rule kRules[] = {
    {"SixBringsCoinOut", &AppController::SixAlsoBringsCoinOut, true},
    {"SixGivesTurn", &AppController::SixGivesAnotherTurn, true},
    {"KillOpponent", &AppController::MustKillAnOpponent, false},
    {"KillingTurn", &AppController::TurnOnKilling, true},
    {"SafeCells", &AppController::ShowSafeCell, true},
    {"TurnOnHome", &AppController::TurnOnReachingHome, true},
};

class RulesScreen : public ::testing::Test {
protected:
    RulesScreen() { h.load(scenes::Rules); }

    platform::SpriteRenderer& look(const char* name) const { return h.component<platform::SpriteRenderer>(name); }
    int logLines(std::string_view line) const {
        const auto& lines = platform::debugLines();
        // Counts lines equal to the whole text; a longer line that contains it does not count.
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    Harness h;
};

TEST_F(RulesScreen, OnTheFirstVisitEverySwitchShowsItsRuleAsAFreshStartSetsIt) {
    for (const Rule& rule : kRules) {
        EXPECT_EQ(*rule.flag, rule.onAtStart) << rule.switchName;
        EXPECT_EQ(look(rule.switchName).enabled(), rule.onAtStart) << rule.switchName;
        // Holds for KillOpponent too, although it starts off: the off state is a disabled
        // renderer, not another sprite.
        EXPECT_EQ(look(rule.switchName).sprite.path, "UI/Switch/On") << rule.switchName;
    }
}

TEST_F(RulesScreen, EachSwitchFlipsItsOwnRuleAndBackAgain) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.switchName);
        h.tap(rule.switchName);
        EXPECT_NE(*rule.flag, rule.onAtStart);
        EXPECT_EQ(look(rule.switchName).enabled(), *rule.flag) << "a rule that is off is not drawn";
        // Catches a switch wired to a neighbour's flag. It relies on the earlier rules having been
        // tapped back to their starting values.
        for (const Rule& other : kRules) {
            if (other.flag != rule.flag) {
                EXPECT_EQ(*other.flag, other.onAtStart) << other.switchName;
            }
        }
        // This second tap also restores the state that the next pass of the loop compares against.
        h.tap(rule.switchName);
        EXPECT_EQ(*rule.flag, rule.onAtStart);
        EXPECT_EQ(look(rule.switchName).enabled(), rule.onAtStart);
        EXPECT_EQ(look(rule.switchName).sprite.path, "UI/Switch/On");
    }
}

TEST_F(RulesScreen, OnlyTheCaptureTurnSwitchLogsWhenItIsTurnedOn) {
    for (const Rule& rule : kRules)
        if (std::string_view(rule.switchName) != "KillingTurn") { // each back to where it started
            // Two taps turn each of these rules on exactly once, whichever way it started, so a
            // stray log line from any of them would be counted.
            h.tap(rule.switchName);
            h.tap(rule.switchName);
        }
    EXPECT_EQ(logLines("True"), 0);
    h.tap("KillingTurn");
    EXPECT_EQ(logLines("True"), 0) << "turning it off logs nothing";
    h.tap("KillingTurn");
    EXPECT_EQ(logLines("True"), 1);
}

TEST_F(RulesScreen, TapsWhileADialogIsOpenAreIgnored) {
    // Set directly, with no dialog on screen, so it is the flag alone that must block the taps.
    AppController::_isDialogue = true;
    for (const Rule& rule : kRules) {
        h.tap(rule.switchName);
        EXPECT_EQ(*rule.flag, rule.onAtStart) << rule.switchName;
        EXPECT_EQ(look(rule.switchName).enabled(), rule.onAtStart) << rule.switchName;
    }
}

TEST_F(RulesScreen, ARuleTurnedOffIsShownOffOnTheNextVisit) {
    // SafeCells starts on, so finding it off after the return cannot come from a default.
    // SixGivesTurn, left alone, shows that the return does not turn the others off.
    h.tap("SafeCells");
    h.pressBack();
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    h.tap("BtnRules");
    ASSERT_EQ(h.engine().activeScene(), scenes::Rules);
    EXPECT_FALSE(look("SafeCells").enabled());
    EXPECT_TRUE(look("SixGivesTurn").enabled());
}

TEST_F(RulesScreen, TheCaptureRuleKeepsItsValueThroughAMatch) {
    // Starts off, so a match start that reset the rules would show up as false after the board
    // loads.
    h.tap("KillOpponent");
    ASSERT_TRUE(AppController::MustKillAnOpponent);
    h.load(scenes::Board);
    EXPECT_TRUE(AppController::MustKillAnOpponent) << "the match start leaves it as chosen";
    h.tap("BtnPause");
    h.tap("BtnHome");
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    h.tap("BtnRules");
    ASSERT_EQ(h.engine().activeScene(), scenes::Rules);
    EXPECT_TRUE(look("KillOpponent").enabled());
    EXPECT_TRUE(look("SixBringsCoinOut").enabled()) << "the other rules are left as they were";
}

} // namespace
