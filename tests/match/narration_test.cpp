/*
 * Checks the sentences told about a match against what happened in it. One test runs the command
 * line headless, rebuilds the expected sentences from the JSON event log of that run and compares
 * the two, kind by kind. The others play on a board whose narration goes into a string, so what
 * was said can be read back at any moment, while the board's caption shows sentences one after
 * another. Time therefore matters for the caption and not for the stream: a test lets
 * MatchCaption::kLinger pass before it expects the next caption.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "art/glyphs.hpp"
#include "match/match_caption.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/narration_sink.hpp"
#include "support/board_fixture.hpp"

namespace {

// A closing newline adds no empty last entry. Empty text gives an empty list, so back() on the
// result is valid only once something has been said.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The narration of the board scene, sentence by sentence.
class Narration : public BoardTest {
protected:
    // Set in the constructor, so that what start() causes to be said is heard too. The destructor
    // takes the pointer back before `heard` is destroyed; otherwise the sink would be left with a
    // dangling stream.
    Narration() { platform::setNarrationStream(&heard); }
    ~Narration() override { platform::setNarrationStream(nullptr); }
    std::vector<std::string> sentences() const { return linesOf(heard.str()); }
    std::string caption() const { return h.object("Caption").get<platform::TextElement>()->text; }
    std::ostringstream heard;
};

} // namespace

// One seeded match, told on standard output: the sentences follow the event log one for one, and say
// where a move ends (the goal, the home column, a safe cell) and who placed where.
TEST(NarrateOption, ASeededHeadlessMatchIsToldEventByEvent) {
    const std::string events = (std::filesystem::path(::testing::TempDir()) / "narrated.jsonl").string();
    const char* argv[] = {"tablorix", "--headless", "--seats",  "user,cpu,none,cpu", "--seed",
                          "3",        "--narrate",  "--events", events.c_str()};
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine(static_cast<int>(std::size(argv)), argv, out, err), 0) << err.str();
    std::vector<std::string> told = linesOf(out.str());
    // The closing summary is not narration, so everything from it on is cut off. Without a summary
    // find_if gives end() and the erase removes nothing.
    const auto summary =
        std::find_if(told.begin(), told.end(), [](const std::string& l) { return l.starts_with("matches finished"); });
    told.erase(summary, told.end());

    // Replays the log, one JSON object a line, into the lists that the told sentences must match.
    // The log's order is kept, because the comparisons below go index by index.
    std::ifstream log(events);
    std::vector<nlohmann::json> rolls, captures;
    std::vector<std::string> moves, finished;
    nlohmann::json tracks, safe, lastDispatch;
    std::string mover;
    for (std::string line; std::getline(log, line);) {
        const auto e = nlohmann::json::parse(line);
        if (e["e"] == "match") tracks = e["colours"], safe = e["safe"];
        // A capture event's colour is the victim's, so the capturing colour has to be remembered
        // from the latest "turn" or "again".
        if (e["e"] == "turn" || e["e"] == "again") mover = e["colour"];
        if (e["e"] == "roll") rolls.push_back(e);
        if (e["e"] == "capture") captures.push_back({{"mover", mover}, {"victim", e["colour"]}});
        if (e["e"] == "finish") finished.push_back(e["colour"]);
        if (e["e"] == "dispatch") lastDispatch = e;
        if (e["e"] != "stop") continue;
        const std::string colour = e["colour"];
        // A stop tells only where the pawn ended. Where it came from is read from the cells of the
        // latest dispatch, which was logged before the move.
        const int cell = e["cell"], from = lastDispatch["cells"][colour][e["pawn"].get<int>()];
        const auto& track = tracks[colour];
        const std::string pawn = colour + " pawn " + std::to_string(e["pawn"].get<int>() + 1);
        // For a goal F of 76, a stop on cell 70 gives "6 to go".
        const std::string togo = std::to_string(track["F"].get<int>() - cell) + " to go";
        if (from < 1) continue; // an entry's stop is the entry itself
        // The order of these tests matters. The goal also satisfies `cell >= H`, so it comes
        // first; then `from` separates a pawn crossing into the home column from one already
        // inside it; only stops on the track are left for the safe cell check.
        if (cell == track["F"]) moves.push_back(pawn + " reaches home");
        else if (cell >= track["H"] && from < track["H"]) moves.push_back(pawn + " enters its home column, " + togo);
        else if (cell >= track["H"]) moves.push_back(pawn + " in its home column, " + togo);
        else if (std::find(safe.begin(), safe.end(), cell) != safe.end())
            moves.push_back(pawn + " to cell " + std::to_string(cell) + ", on a safe cell");
        else moves.push_back(pawn + " to cell " + std::to_string(cell));
    }
    std::filesystem::remove(events);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told.front(), "Red: your turn, tap the dice");
    EXPECT_EQ(told[told.size() - 2], "The match is over");
    // The person (Red) is the one left playing; the others placed as they finished.
    ASSERT_EQ(finished.size(), 2u) << "pick a seed where two finish before the person";
    // Three seats are taken, so after two finishes the person is the only one left and gets the
    // last place without a finish event.
    EXPECT_EQ(told.back(), "1st " + finished[0] + ", 2nd " + finished[1] + ", 3rd Red");

    // Sorts the told lines by kind. For a move, the first space of the line must be the one before
    // "pawn", so exactly one word, the colour, stands ahead of it. "Yellow has brought every pawn
    // home!" also contains " pawn ", but its first space comes earlier, so it is not taken for a
    // move.
    std::vector<std::string> rolled, captured, moved;
    for (const std::string& line : told) {
        if (line.find(" rolled ") != std::string::npos) rolled.push_back(line);
        if (line.find(" captured ") != std::string::npos) captured.push_back(line);
        // "Red pawn 2 ...": a move's stop.
        if (const std::size_t pawn = line.find(" pawn "); pawn != std::string::npos && line.find(' ') == pawn)
            moved.push_back(line);
    }
    // Equal sizes are asserted before the loop, since it indexes both lists with one counter.
    ASSERT_EQ(rolled.size(), rolls.size());
    for (std::size_t i = 0; i < rolls.size(); ++i)
        EXPECT_EQ(rolled[i], rolls[i]["colour"].get<std::string>() + " rolled " + rolls[i]["d1"].dump() + " and " +
                                 rolls[i]["d2"].dump());
    ASSERT_FALSE(captures.empty()) << "pick a seed whose match has a capture";
    ASSERT_EQ(captured.size(), captures.size());
    for (std::size_t i = 0; i < captures.size(); ++i)
        EXPECT_EQ(captured[i], captures[i]["mover"].get<std::string>() + " captured " +
                                   captures[i]["victim"].get<std::string>() + "'s pawn!");
    ASSERT_EQ(moved.size(), moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moved[i], moves[i]);
    // Matching lists prove little about a kind of sentence that never came up, so the seed has to
    // produce each of these at least once.
    for (std::string_view kind :
         {" reaches home", " enters its home column", " in its home column", ", on a safe cell"})
        EXPECT_TRUE(std::any_of(moves.begin(), moves.end(),
                                [&](const std::string& m) { return m.find(kind) != std::string::npos; }))
            << "the seed's match has a move that" << kind;
}

TEST_F(Narration, APersonsTurnIsToldAndTheCaptionShowsWhatIsLeft) {
    start({U, C, N, N});
    EXPECT_EQ(caption(), "Red: your turn, tap the dice");
    // Red's pawns are all in the yard, and neither a die nor the sum 6 + 3 = 9 is a five, so
    // nothing can come out.
    roll(6, 3);
    EXPECT_EQ(sentences().back(), "No move with 6 and 3");
    waitFor("turn");
    EXPECT_EQ(caption(), "Blue's turn");

    // Red's pawn 1 on cell 10 takes Blue's pawn on 13 with a 3, and then has a bonus of 20 to play.
    waitFor("turn");
    place(R, 0, 10);
    place(B, 0, 13);
    roll(3, 4);
    // Earlier sentences still hold the caption; the prompt shows once they have had their time.
    h.runFor(MatchCaption::kLinger);
    EXPECT_EQ(caption(), "Red: move 3 or 4");
    choose(R, 0, 1);
    waitFor("dispatch");
    const std::vector<std::string> said = sentences();
    const std::vector<std::string> expected{"Red pawn 1 to cell 13", "Red captured Blue's pawn!",
                                            "Red gets a bonus move of 20", "Red: move 20 or 4"};
    // Guards the `end() - 4` below, which would be out of range with fewer sentences.
    ASSERT_GE(said.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(said.end() - 4, said.end()), expected);
    // The capture and the bonus each have their time on the caption, then what is left shows.
    EXPECT_EQ(caption(), "Red captured Blue's pawn!");
    h.runFor(MatchCaption::kLinger);
    EXPECT_EQ(caption(), "Red gets a bonus move of 20");
    h.runFor(MatchCaption::kLinger);
    EXPECT_EQ(caption(), "Red: move 20 or 4");
}

TEST_F(Narration, TheCaptionsBandHoldsNoControlAndItsLongestSentenceFits) {
    start({U, C, C, C});
    const platform::Vec3 at = h.object("Caption").position();
    // The font size is read before any long sentence shrinks it, and serves as the height of the
    // caption's band.
    const float height = h.object("Caption").get<platform::TextElement>()->fontSize;
    for (platform::SceneObject* object : h.engine().allObjects()) {
        const auto* target = object->get<platform::TapTarget>();
        if (!target || !target->focusable) continue; // a dialog's backdrop covers the whole view by design
        const platform::Vec3 p = object->position();
        const platform::Vec3 scale = object->lossyScale();
        // Half the height of the tap area in world units: a circle's radius is already a half,
        // while a size is halved. A size of 2 at scale 0.5 gives 0.5.
        const float halfHeight = target->shape == platform::TapTarget::Shape::Circle ? target->radius * scale.y
                                                                                     : target->size.y * scale.y / 2;
        const float centre = p.y + target->offset.y * scale.y;
        // The control must lie wholly below or wholly above the band; touching its edge fails as
        // well.
        EXPECT_TRUE(centre + halfHeight < at.y - height / 2 || centre - halfHeight > at.y + height / 2)
            << object->name();
    }
    // The longest sentences are drawn smaller, to fit the view's width.
    for (const std::string sentence :
         {"Yellow has brought every pawn home!", "Yellow pawn 4 enters its home column, 7 to go",
          "Green captured your pawn on 31; Blue captured your pawn on 12"}) {
        MatchCaption::Announce(sentence);
        h.runFor(MatchCaption::kLinger);
        ASSERT_EQ(caption(), sentence);
        constexpr int kPixels = 100;
        const float drawn = h.object("Caption").get<platform::TextElement>()->fontSize;
        // The width measured at 100 pixels, divided by 100, is the width at font size 1, which the
        // drawn size then scales. A measured 2400 at a drawn size of 0.75 comes to 18, inside the
        // limit of 19.
        EXPECT_LT(static_cast<float>(art::textWidth(sentence, {art::Face::Bold, kPixels})) / kPixels * drawn, 19.0f)
            << sentence;
        EXPECT_GT(drawn, height / 2) << "and still readable";
    }
}

TEST_F(Narration, TheDialogsOfAMatchAndARestartAreToldAsTheyOpen) {
    start({U, C, N, N});
    h.pressBack();
    ASSERT_TRUE(h.shown("PauseDialog"));
    EXPECT_EQ(sentences().back(), "Paused: Resume, Restart, Menu, Quit game");
    h.pressBack();
    ASSERT_FALSE(h.shown("PauseDialog"));

    // A person's first pawn home asks a fresh install for a rating.
    place(R, 0, 74);
    // The 2 takes the pawn from 74 to its goal on 76. The 6 would carry it past, so the first die
    // is the one to choose.
    roll(2, 6);
    choose(R, 0, 1);
    ASSERT_TRUE(h.runUntil([&] { return h.shown("RateUsGamePlay"); }, 5));
    // Searched for anywhere in the list, because the prompt need not be the latest sentence by
    // now.
    const std::vector<std::string> said = sentences();
    EXPECT_NE(std::find(said.begin(), said.end(), "Enjoying the race? Rate Tablorix on the store, Rate, Later"),
              said.end());
    h.tap("BtnLaterGamePlay");
    h.step(30);

    h.pressBack();
    ASSERT_TRUE(h.shown("PauseDialog"));
    h.tap("BtnRestart");
    h.step(30);
    EXPECT_EQ(sentences().back(), "Restart this match? Yes, No");
    // Only what is said after this count belongs to the restart. The list below is compared whole,
    // so a leftover sentence from the old match would fail it.
    const std::size_t before = sentences().size();
    h.tap("BtnRestartYes");
    h.step(5);
    const std::vector<std::string> all = sentences();
    const std::vector<std::string> restarted(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(restarted, (std::vector<std::string>{"Restarting: a new match begins", "Red: your turn, tap the dice"}))
        << "and the new match is told from its start";
}
