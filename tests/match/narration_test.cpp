#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "art/glyphs.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/narration_sink.hpp"
#include "support/board_fixture.hpp"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The narration of the board scene, sentence by sentence.
class Narration : public BoardTest {
protected:
    Narration() { platform::setNarrationStream(&heard); }
    ~Narration() override { platform::setNarrationStream(nullptr); }
    std::vector<std::string> sentences() const { return linesOf(heard.str()); }
    std::string caption() const { return h.object("Caption").get<platform::TextElement>()->text; }
    std::ostringstream heard;
};

} // namespace

// One seeded match, told on standard output: the sentences follow the event log one for one.
TEST(NarrateOption, ASeededHeadlessMatchIsToldEventByEvent) {
    const std::string events = (std::filesystem::path(::testing::TempDir()) / "narrated.jsonl").string();
    const char* argv[] = {"tablorix", "--headless", "--seats",  "user,cpu,none,cpu", "--seed",
                          "3",        "--narrate",  "--events", events.c_str()};
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine(static_cast<int>(std::size(argv)), argv, out, err), 0) << err.str();
    std::vector<std::string> told = linesOf(out.str());
    const auto summary =
        std::find_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("matches finished"); });
    told.erase(summary, told.end());

    std::ifstream log(events);
    std::vector<nlohmann::json> rolls, captures;
    std::string mover;
    for (std::string line; std::getline(log, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["e"] == "turn" || e["e"] == "again") mover = e["colour"];
        if (e["e"] == "roll") rolls.push_back(e);
        if (e["e"] == "capture") captures.push_back({{"mover", mover}, {"victim", e["colour"]}});
    }
    std::filesystem::remove(events);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "Red: your turn, tap the dice");
    EXPECT_EQ(told.back(), "The match is over");

    std::vector<std::string> rolled, captured;
    for (const std::string& line : told) {
        if (line.find(" rolled ") != std::string::npos) rolled.push_back(line);
        if (line.find(" captured ") != std::string::npos) captured.push_back(line);
    }
    ASSERT_EQ(rolled.size(), rolls.size());
    for (std::size_t i = 0; i < rolls.size(); ++i)
        EXPECT_EQ(rolled[i], rolls[i]["colour"].get<std::string>() + " rolled " + rolls[i]["d1"].dump() + " and " +
                                 rolls[i]["d2"].dump());
    ASSERT_FALSE(captures.empty()) << "pick a seed whose match has a capture";
    ASSERT_EQ(captured.size(), captures.size());
    for (std::size_t i = 0; i < captures.size(); ++i)
        EXPECT_EQ(captured[i], captures[i]["mover"].get<std::string>() + " captured " +
                                   captures[i]["victim"].get<std::string>() + "'s pawn!");
}

TEST_F(Narration, APersonsTurnIsToldAndTheCaptionShowsWhatToDo) {
    start({U, C, N, N});
    EXPECT_EQ(caption(), "Red: your turn, tap the dice");
    roll(6, 3);
    EXPECT_EQ(caption(), "No move with 6 and 3");
    waitFor("turn");
    EXPECT_EQ(caption(), "Blue's turn");

    // Red's pawn 1 on cell 10 takes Blue's pawn on 13 with a 3, and then has a bonus of 20 to play.
    waitFor("turn");
    place(R, 0, 10);
    place(B, 0, 13);
    roll(3, 4);
    EXPECT_EQ(caption(), "Red: pick a pawn to move");
    choose(R, 0, 1);
    waitFor("bonus");
    const std::vector<std::string> said = sentences();
    const std::vector<std::string> expected{"Red pawn 1 to cell 13", "Red captured Blue's pawn!",
                                            "Red gets a bonus move of 20"};
    ASSERT_GE(said.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(said.end() - 3, said.end()), expected);
    EXPECT_EQ(caption(), expected.back());
}

TEST_F(Narration, TheCaptionsBandHoldsNoControlAndItsLongestSentenceFits) {
    start({U, C, C, C});
    const platform::Vec3 at = h.object("Caption").position();
    const float height = h.object("Caption").get<platform::TextElement>()->fontSize;
    for (platform::SceneObject* object : h.engine().allObjects()) {
        const auto* target = object->get<platform::TapTarget>();
        if (!target || !target->focusable) continue; // a dialog's backdrop covers the whole view by design
        const platform::Vec3 p = object->position();
        const platform::Vec3 scale = object->lossyScale();
        const float halfHeight = target->shape == platform::TapTarget::Shape::Circle ? target->radius * scale.y
                                                                                     : target->size.y * scale.y / 2;
        const float centre = p.y + target->offset.y * scale.y;
        EXPECT_TRUE(centre + halfHeight < at.y - height / 2 || centre - halfHeight > at.y + height / 2)
            << object->name();
    }
    constexpr int kPixels = 100;
    const float width =
        static_cast<float>(art::textWidth("Yellow has brought every pawn home!", {art::Face::Bold, kPixels})) /
        kPixels * height;
    EXPECT_LT(width, 19.0f) << "the longest sentence fits the view's width";
}
