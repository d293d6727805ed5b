#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/human_tapper.hpp"
#include "core/app_controller.hpp"
#include "match/computer_speed.hpp"
#include "match/match_caption.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/narration_sink.hpp"
#include "support/board_fixture.hpp"

namespace {

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// What a player must not miss: a capture, a bonus, a finish, a turn handed over.
bool mustLinger(const std::string& sentence) {
    return contains(sentence, " captured ") || contains(sentence, "bonus move") ||
           contains(sentence, "every pawn home") || contains(sentence, "'s turn") || contains(sentence, "your turn");
}

/// A whole seeded match between a person (played by the tapper) and three computers, with every
/// sentence told and every caption the board showed, with how long it stayed.
class CaptionPace : public BoardTest {
protected:
    struct Shown {
        std::string text;
        double seconds;
    };

    CaptionPace() {
        platform::setNarrationListener([this](const std::string& s) { told.push_back(s); });
    }
    ~CaptionPace() override { platform::setNarrationListener(nullptr); }

    void playWholeMatch() {
        start({U, C, C, C});
        HumanTapper tapper(11);
        std::string text = caption();
        double since = h.engine().clock().time;
        std::optional<double> overAt;
        const bool over = h.runUntil(
            [&] {
                tapper.Update();
                const double now = h.engine().clock().time;
                if (caption() != text) {
                    shown.push_back({text, now - since});
                    text = caption();
                    since = now;
                }
                if (!overAt && eventCount("over") > 0) overAt = now;
                return overAt && now > *overAt + 10 * MatchCaption::kLinger; // what still waits comes up
            },
            3600);
        ASSERT_TRUE(over) << "the match ends";
        shown.push_back({caption(), 0});
    }
    std::string caption() const { return h.object("Caption").get<platform::TextElement>()->text; }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const Shown& s : shown) texts.push_back(s.text);
        return texts;
    }

    std::vector<std::string> told;
    std::vector<Shown> shown;
};

TEST_F(CaptionPace, AtNormalSpeedWhatMustNotBeMissedStaysUpAndNothingOfItIsLost) {
    playWholeMatch();
    int lingering = 0;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        if (mustLinger(shown[i].text)) {
            ++lingering;
            EXPECT_GE(shown[i].seconds, MatchCaption::kLinger - 1e-6) << shown[i].text;
        }
    EXPECT_GT(lingering, 20);
    // Every capture, bonus and finish that was told reached the caption, in the order told.
    std::vector<std::string> toldNews, shownNews;
    // (Two captures in one move are told alike, one after the other: the caption shows that text on.)
    for (std::size_t i = 0; i < told.size(); ++i)
        if (mustLinger(told[i]) && !contains(told[i], "turn") && (i == 0 || told[i - 1] != told[i]))
            toldNews.push_back(told[i]);
    for (const std::string& s : shownTexts())
        if (mustLinger(s) && !contains(s, "turn")) shownNews.push_back(s);
    ASSERT_FALSE(toldNews.empty());
    ASSERT_EQ(shownNews.size(), toldNews.size());
    for (std::size_t i = 0; i < toldNews.size(); ++i) ASSERT_EQ(shownNews[i], toldNews[i]) << i;
    // The end: that it is over, then the placings, with the person's Red among them.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], "The match is over");
    EXPECT_TRUE(told.back().starts_with("1st ")) << told.back();
    EXPECT_TRUE(contains(told.back(), "Red")) << told.back();
    EXPECT_EQ(shown.back().text, told.back()) << "the placings stay on the caption";
}

TEST_F(CaptionPace, AtInstantSpeedThePersonHearsInOneLineWhatConcernedThem) {
    computer_speed::choose(ComputerSpeed::Instant);
    playWholeMatch();
    // Red's pawns the computers captured between two of Red's turns, as the person is told at the next.
    std::vector<std::string> expected, heard;
    std::string pending;
    std::string mover;
    for (const MatchEvent& e : events) {
        if (e["e"] == "turn" || e["e"] == "again") mover = e["colour"];
        if (e["e"] == "capture" && e["colour"] == "Red" && mover != "Red")
            pending += (pending.empty() ? "" : "; ") + mover + " captured your pawn on " + e["cell"].dump();
        if (e["e"] == "finish" && mover != "Red")
            pending += (pending.empty() ? "" : "; ") + e["colour"].get<std::string>() + " has brought every pawn home!";
        if ((e["e"] == "turn" && e["colour"] == "Red") || e["e"] == "over") {
            if (!pending.empty()) expected.push_back(pending);
            pending.clear();
        }
    }
    for (const std::string& s : told)
        if (contains(s, "your pawn on")) heard.push_back(s);
    std::vector<std::string> expectedCaptures;
    for (const std::string& s : expected)
        if (contains(s, "your pawn on")) expectedCaptures.push_back(s);
    ASSERT_FALSE(expectedCaptures.empty()) << "pick a seed where a computer captures the person";
    EXPECT_EQ(heard, expectedCaptures);
    // Those lines stay up on the caption.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        if (contains(shown[i].text, "your pawn on")) {
            EXPECT_GE(shown[i].seconds, MatchCaption::kLinger - 1e-6);
        }
}

} // namespace
