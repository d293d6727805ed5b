/*
 * Drives the how-to-play screen through the harness as a player would, by taps and the back key.
 * Both tests enter through openFromTheRulesScreen() and read the panels' text with body(). The
 * second also flips one switch on the rules screen per case and compares the badges and panel text
 * before and after, all within one Harness so that the change carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/sprite_names.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "scenes/scene_list.hpp"
#include "support/harness.hpp"

namespace {

constexpr const char* kPanels[] = {"PanelAim", "PanelEnter", "PanelMove", "PanelCapture", "PanelBlockade", "PanelHome"};

// Can be called again in the same Harness to reopen the screen after a change. The ASSERT ends
// only this helper, so the caller goes on and its own checks fail in turn.
void openFromTheRulesScreen(Harness& h) {
    h.load(scenes::Rules);
    h.tap("BtnHowToPlay");
    ASSERT_TRUE(h.runUntil([&] { return h.engine().activeScene() == scenes::HowToPlay; }, 2));
    h.step();
}

// The panel must have a Body child with a TextElement, as neither lookup is checked.
std::string body(const Harness& h, const char* panel) {
    return h.object(panel).findChild("Body")->get<platform::TextElement>()->text;
}

TEST(HowToPlay, OpensFromTheRulesScreenWithSixPanelsAndBackOrItsCloseControlLeadBack) {
    const struct {
        const char* how;
        std::function<void(Harness&)> leave;
    } cases[] = {
        {"back key", [](Harness& h) { h.pressBack(); }},
        {"close control", [](Harness& h) { h.tap("BtnClose"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Harness h;
        openFromTheRulesScreen(h);
        for (const char* panel : kPanels) {
            EXPECT_TRUE(h.shown(panel)) << panel;
            EXPECT_FALSE(body(h, panel).empty()) << panel;
        }
        c.leave(h);
        EXPECT_TRUE(h.runUntil([&] { return h.engine().activeScene() == scenes::Rules; }, 2));
    }
}

// A person switches one house rule off on the rules screen, then opens the explanation: that rule is shown
// off, its panel says what a match now does, and every other rule is still shown on.
TEST(HowToPlay, ShowsEachHouseRuleAsItStandsAndWhatTheMatchDoesWithIt) {
    // Ties a switch on the rules screen to its badge here and to phrases its panel shows in each
    // state. Empty phrases mean that the panel's text is not checked for that rule.
    struct Case {
        const char* ruleSwitch;
        const char* badge;
        const char* panel;
        const char* whileOn;
        const char* whileOff;
        bool onAtStart = true; // in a fresh process
    };
    const Case cases[] = {
        {"SixBringsCoinOut", "RuleSixAlsoBringsCoinOut", "PanelEnter", "adding up to 5", "Only a die showing 5"},
        {"SixGivesTurn", "RuleSixGivesAnotherTurn", "PanelBlockade", "roll again", "No extra roll"},
        {"KillOpponent", "RuleMustKillAnOpponent", "PanelHome", "Capture once", "After one lap", false},
        {"KillingTurn", "RuleTurnOnKilling", "PanelCapture", "20-cell", "cannot be captured"},
        {"SafeCells", "RuleShowSafeCell", "PanelCapture", "", ""},
        {"TurnOnHome", "RuleTurnOnReachingHome", "PanelHome", "10-cell", "no bonus"},
    };
    // Reads the state from the switch sprite and also requires the caption to end the same way, so
    // picture and words can't disagree unnoticed.
    const auto shownOn = [](const Harness& h, const char* badge) {
        const platform::SceneObject& row = h.object(badge);
        const bool on =
            row.findChild("Switch")->get<platform::SpriteRenderer>()->sprite.path == art::sprite::kUiSwitchOn;
        const std::string& caption = row.findChild("Text")->get<platform::TextElement>()->text;
        EXPECT_TRUE(caption.ends_with(on ? ": on" : ": off")) << caption;
        return on;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ruleSwitch);
        Harness h;
        openFromTheRulesScreen(h);
        for (const Case& other : cases) EXPECT_EQ(shownOn(h, other.badge), other.onAtStart) << other.badge;
        // A rule that starts off has its phrases swapped: for KillOpponent, "After one lap" comes
        // first and "Capture once" after the tap. An empty phrase is found at position 0, so the
        // SafeCells case passes these searches.
        const char* before = c.onAtStart ? c.whileOn : c.whileOff;
        const char* after = c.onAtStart ? c.whileOff : c.whileOn;
        EXPECT_NE(body(h, c.panel).find(before), std::string::npos) << body(h, c.panel);

        h.pressBack();
        ASSERT_TRUE(h.runUntil([&] { return h.engine().activeScene() == scenes::Rules; }, 2));
        h.step();
        h.tap(c.ruleSwitch);
        openFromTheRulesScreen(h);
        // The comparison flips the expected state for the tapped rule alone: true != true gives
        // off, false != true gives on, and the others keep their starting state.
        for (const Case& other : cases)
            EXPECT_EQ(shownOn(h, other.badge), other.onAtStart != (&other == &c)) << other.badge;
        EXPECT_NE(body(h, c.panel).find(after), std::string::npos) << body(h, c.panel);
        // Skipped for an empty phrase, which would be found in any text.
        if (*before != '\0') {
            EXPECT_EQ(body(h, c.panel).find(before), std::string::npos) << body(h, c.panel);
        }
    }
}

} // namespace
