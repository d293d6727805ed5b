#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app_controller.hpp"
#include "platform/log.hpp"
#include "platform/sprite_renderer.hpp"
#include "scenes/scene_list.hpp"
#include "support/harness.hpp"

namespace {

struct Rule {
    const char* switchName;
    bool* flag;
};

constexpr Rule kRules[] = {
    {"SixBringsCoinOut", &AppController::SixAlsoBringsCoinOut},
    {"SixGivesTurn", &AppController::SixGivesAnotherTurn},
    {"KillOpponent", &AppController::MustKillAnOpponent},
    {"KillingTurn", &AppController::TurnOnKilling},
    {"SafeCells", &AppController::ShowSafeCell},
    {"TurnOnHome", &AppController::TurnOnReachingHome},
};

class RulesScreen : public ::testing::Test {
protected:
    RulesScreen() { h.load(scenes::Rules); }

    platform::SpriteRenderer& look(const char* name) const { return h.component<platform::SpriteRenderer>(name); }
    int logLines(std::string_view line) const {
        const auto& lines = platform::debugLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    Harness h;
};

TEST_F(RulesScreen, OnTheFirstVisitEverySwitchShowsItsOnPicture) {
    for (const Rule& rule : kRules) {
        EXPECT_TRUE(*rule.flag) << rule.switchName;
        EXPECT_TRUE(look(rule.switchName).enabled()) << rule.switchName;
        EXPECT_EQ(look(rule.switchName).sprite.path, "UI/Switch/On") << rule.switchName;
    }
}

TEST_F(RulesScreen, EachSwitchTurnsItsOwnRuleOffAndOnAgain) {
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.switchName);
        h.tap(rule.switchName);
        EXPECT_FALSE(*rule.flag);
        EXPECT_FALSE(look(rule.switchName).enabled()) << "a rule that is off is not drawn";
        for (const Rule& other : kRules) {
            if (other.flag != rule.flag) {
                EXPECT_TRUE(*other.flag) << other.switchName;
            }
        }
        h.tap(rule.switchName);
        EXPECT_TRUE(*rule.flag);
        EXPECT_TRUE(look(rule.switchName).enabled());
        EXPECT_EQ(look(rule.switchName).sprite.path, "UI/Switch/On");
    }
}

TEST_F(RulesScreen, OnlyTheCaptureTurnSwitchLogsWhenItIsTurnedOn) {
    for (const Rule& rule : kRules)
        if (std::string_view(rule.switchName) != "KillingTurn") {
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
    AppController::_isDialogue = true;
    for (const Rule& rule : kRules) {
        h.tap(rule.switchName);
        EXPECT_TRUE(*rule.flag) << rule.switchName;
        EXPECT_TRUE(look(rule.switchName).enabled()) << rule.switchName;
    }
}

TEST_F(RulesScreen, ARuleTurnedOffIsShownOffOnTheNextVisit) {
    h.tap("SafeCells");
    h.pressBack();
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    h.tap("BtnRules");
    ASSERT_EQ(h.engine().activeScene(), scenes::Rules);
    EXPECT_FALSE(look("SafeCells").enabled());
    EXPECT_TRUE(look("SixGivesTurn").enabled());
}

TEST_F(RulesScreen, TheCaptureRuleShowsOffAfterAMatchWhateverItWasBefore) {
    ASSERT_TRUE(look("KillOpponent").enabled());
    h.load(scenes::Board);
    EXPECT_FALSE(AppController::MustKillAnOpponent) << "the match start clears it";
    h.tap("BtnPause");
    h.tap("BtnHome");
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);
    h.tap("BtnRules");
    ASSERT_EQ(h.engine().activeScene(), scenes::Rules);
    EXPECT_FALSE(look("KillOpponent").enabled());
    EXPECT_TRUE(look("SixBringsCoinOut").enabled()) << "the other rules are left as they were";
    h.tap("KillOpponent");
    EXPECT_TRUE(AppController::MustKillAnOpponent);
    EXPECT_TRUE(look("KillOpponent").enabled());
}

} // namespace
