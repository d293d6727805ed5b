/*
 * Plays whole matches without a display for several mixes of computer levels and rules, then
 * checks them through their event logs. Each setup is parsed into options and run with a fixed
 * seed, and its log is read back to see that every move had been offered. A second run of one
 * match with the same seed must then repeat the log line by line.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_match.hpp"
#include "app/rule_list.hpp"
#include "app/seat_list.hpp"
#include "core/match_events.hpp"
#include "platform/services/preferences.hpp"

namespace {

struct LevelSetup {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* seats;
    // Empty keeps the rules that HeadlessMatchOptions starts with.
    const char* rules;
    int pawns;
};

// Every level meets every other, under the house rules that change play and every pawn count.
const LevelSetup kSetups[] = {
    {"Defaults", "cpu-hard,cpu-easy,cpu,cpu-hard", "", 4},
    {"CapturesFirst", "cpu-easy,cpu-hard,cpu-easy,none", "capture-before-home=on", 4},
    {"NoBonuses", "cpu,none,cpu-hard,cpu-easy", "capture-bonus=off,home-bonus=off,doubles-again=off", 2},
    {"AllSwitched", "cpu-hard,cpu-hard,none,cpu-easy",
     "sum-of-five=off,doubles-again=off,capture-before-home=on,capture-bonus=off,safe-cells=off,home-bonus=off", 1},
    {"ThreePawns", "cpu-easy,cpu-easy,cpu-hard,cpu", "sum-of-five=off", 3},
    {"WithAPerson", "user,cpu-hard,cpu-easy,none", "safe-cells=off", 4},
};
constexpr int kMatchesEach = 4;

/// The first move of the file's events that no dispatch offered, or nothing.
std::string firstUnofferedMove(const std::filesystem::path& file, int& moves) {
    std::ifstream in(file);
    std::string line;
    // The offer still open; null means that none is waiting.
    MatchEvent dispatch;
    while (std::getline(in, line)) {
        const MatchEvent event = MatchEvent::parse(line);
        const std::string& kind = event["e"].get_ref<const std::string&>();
        if (kind == "dispatch") dispatch = event;
        if (kind != "choose" && kind != "enter") continue;
        ++moves;
        if (dispatch.is_null()) return "a move before any dispatch: " + line;
        // Marks are indexed by pawn and then by die, counted from 0: a choose with die 2 reads the
        // pawn's second mark. An enter is accepted if either mark is set.
        const MatchEvent& marks = dispatch["marks"][event["pawn"].get<std::size_t>()];
        const bool offered = kind == "enter" ? marks[0].get<bool>() || marks[1].get<bool>()
                                             : marks[event["die"].get<std::size_t>() - 1].get<bool>();
        if (!offered || event["colour"] != dispatch["colour"]) return line + " after " + dispatch.dump();
        // An offer covers one move. Dropping it means that a second move without a new dispatch is
        // reported too.
        dispatch = MatchEvent{};
    }
    return {};
}

class LevelSoak : public ::testing::TestWithParam<LevelSetup> {};

TEST_P(LevelSoak, EveryLevelMakesOnlyOfferedMovesAndFinishesItsMatches) {
    const LevelSetup& setup = GetParam();
    // Preferences held in memory keep stored settings from influencing the matches.
    platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    // mkdtemp overwrites the six X characters in place, so it needs a writable string. The unique
    // folder keeps parallel runs apart.
    std::string pattern = ::testing::TempDir() + "level_soak_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;

    std::string error;
    // The results of both parsers are dereferenced at once, so the texts in kSetups must be valid.
    const Seating seating = *parseSeatList(setup.seats, error);
    HeadlessMatchOptions options;
    options.seats = seating.seats;
    options.levels = seating.levels;
    if (setup.rules[0]) options.rules = *parseRuleList(setup.rules, error);
    options.pawns = setup.pawns;
    options.matches = kMatchesEach;
    options.seed = 100;
    options.eventsPath = (dir / "events.jsonl").string();
    const HeadlessMatchSummary summary = runHeadlessMatches(options);
    EXPECT_EQ(summary.finished, kMatchesEach) << setup.seats << " " << setup.rules;
    int moves = 0;
    EXPECT_EQ(firstUnofferedMove(dir / "events.jsonl", moves), "") << setup.seats << " " << setup.rules;
    // Demands more than 40 moves over the four matches, since an empty log would also contain no
    // unoffered move.
    EXPECT_GT(moves, kMatchesEach * 10);

    // The same seed plays the same match again, whatever the levels.
    options.matches = 1;
    options.eventsPath = (dir / "again.jsonl").string();
    runHeadlessMatches(options);
    std::ifstream first(dir / "events.jsonl"), again(dir / "again.jsonl");
    std::string want, got;
    // The replay holds one match, so it must equal the opening lines of the first log; the later
    // matches there are not compared.
    while (std::getline(again, got)) {
        ASSERT_TRUE(std::getline(first, want));
        ASSERT_EQ(got, want);
    }
    // A failed ASSERT returns before this point and leaves both logs in place.
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Setups, LevelSoak, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<LevelSetup>& info) { return info.param.name; });

} // namespace
