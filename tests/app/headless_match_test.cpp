#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/headless_match.hpp"
#include "app/seat_list.hpp"
#include "platform/services/narration_sink.hpp"
#include "platform/services/preferences.hpp"
#include "support/file_text.hpp"

namespace {

class HeadlessMatch : public ::testing::Test {
protected:
    void SetUp() override {
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
        std::string pattern = ::testing::TempDir() + "headless_match_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    HeadlessMatchSummary play(const char* seats, int matches, std::uint64_t seed, const std::string& events,
                              HeadlessMatchOptions options = {}) {
        std::string error;
        const Seating seating = *parseSeatList(seats, error);
        options.seats = seating.seats;
        options.levels = seating.levels;
        options.matches = matches;
        options.seed = seed;
        options.eventsPath = (dir / events).string();
        return runHeadlessMatches(options);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

} // namespace

TEST_F(HeadlessMatch, EveryEventCarriesExactlyItsKeysAndEveryMatchEnds) {
    const HeadlessMatchSummary summary = play("cpu,user,none,cpu", 3, 11, "events.jsonl");
    EXPECT_EQ(summary.finished, 3);
    EXPECT_TRUE(summary.stalled.empty());

    const std::map<std::string, std::vector<std::string>> keys = {
        {"match", {"e", "match", "seed", "seats", "levels", "W", "colours", "safe", "slots", "pawns", "rules"}},
        {"turn", {"e", "colour"}},
        {"roll", {"e", "colour", "d1", "d2"}},
        {"dispatch", {"e", "colour", "d1", "d2", "cells", "blocked", "blockers", "marks"}},
        {"choose", {"e", "colour", "pawn", "die", "value"}},
        {"enter", {"e", "colour", "pawn"}},
        {"stop", {"e", "colour", "pawn", "cell"}},
        {"capture", {"e", "colour", "pawn", "cell"}},
        {"blockade", {"e", "colour", "cell", "slot"}},
        {"unblock", {"e", "colour", "slot"}},
        {"bonus", {"e", "colour", "value"}},
        {"again", {"e", "colour"}},
        {"finish", {"e", "colour"}},
        {"over", {"e"}},
        {"end", {"e", "match", "turns", "frames"}},
    };
    const std::set<std::string> colours{"Red", "Blue", "Yellow", "Green"};
    std::map<std::string, int> seen;
    std::istringstream lines(readFile(dir / "events.jsonl"));
    std::string line;
    while (std::getline(lines, line)) {
        const auto event = nlohmann::ordered_json::parse(line);
        const std::string kind = event.at("e");
        ASSERT_TRUE(keys.count(kind)) << line;
        std::vector<std::string> got;
        for (const auto& [key, value] : event.items()) got.push_back(key);
        EXPECT_EQ(got, keys.at(kind)) << line;
        if (event.contains("colour")) {
            EXPECT_TRUE(colours.count(event["colour"])) << line;
        }
        if (kind == "dispatch") {
            EXPECT_EQ(event["blocked"].size(), 32u);
            EXPECT_EQ(event["marks"].size(), 4u);
            EXPECT_EQ(event["cells"].size(), 4u);
        }
        if (kind == "bonus") {
            EXPECT_THAT(event["value"].get<int>(), ::testing::AnyOf(10, 20));
        }
        ++seen[kind];
    }
    EXPECT_EQ(seen["match"], 3);
    EXPECT_EQ(seen["end"], 3);
    EXPECT_EQ(seen["over"], 3);
    EXPECT_EQ(seen["turn"], summary.turns);
    EXPECT_GT(seen["roll"], 0);
    EXPECT_GT(seen["stop"], 0);
}

TEST_F(HeadlessMatch, TheSameSeedAndSeatsGiveTheSameEventsByteForByte) {
    play("user,cpu,cpu,none", 2, 5, "first.jsonl");
    play("user,cpu,cpu,none", 2, 5, "second.jsonl");
    play("user,cpu,cpu,none", 2, 6, "other.jsonl");
    const std::string first = readFile(dir / "first.jsonl");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(dir / "second.jsonl"));
    EXPECT_NE(first, readFile(dir / "other.jsonl"));
}

TEST_F(HeadlessMatch, ARecordedMatchPlaysOutEventForEventAsRecorded) {
    // Recorded with `tablorix --headless --seats cpu,user,cpu,cpu --pawns 2 --seed 4 --events FILE`; a
    // change to the rules, the delays or the computer's choices shows here as the first differing line.
    HeadlessMatchOptions options;
    options.pawns = 2;
    play("cpu,user,cpu,cpu", 1, 4, "replay.jsonl", options);
    std::istringstream recorded(readFile(std::filesystem::path(TABLORIX_TEST_DATA) / "recorded_match.jsonl"));
    std::istringstream replayed(readFile(dir / "replay.jsonl"));
    std::string want, got;
    int line = 0;
    while (std::getline(recorded, want)) {
        ++line;
        ASSERT_TRUE(std::getline(replayed, got)) << "the replay ends before line " << line;
        ASSERT_EQ(got, want) << "line " << line;
    }
    ASSERT_GT(line, 0) << "the recording is missing";
    EXPECT_FALSE(std::getline(replayed, got)) << "the replay goes on after line " << line << ": " << got;
}

namespace {

struct Arrangement {
    const char* seats;
    const char* rules;
    int pawns;
    std::uint64_t seed;
    bool narrated;
};

/// Seat mixes with and without people, rule sets and pawn counts, each over several seeds.
constexpr Arrangement kArrangements[] = {
    {"cpu,cpu,cpu,cpu", "", 4, 1, false},
    {"user,cpu,cpu,cpu", "", 4, 20, false},
    {"user,user,none,cpu", "sum-of-five=off,doubles-again=off", 3, 40, false},
    {"cpu,none,user,none", "capture-bonus=off,home-bonus=off,safe-cells=off", 2, 60, false},
    {"user,user,user,user", "capture-before-home=on", 1, 80, false},
    {"cpu,user,cpu,none", "", 4, 100, true},
};

} // namespace

TEST_F(HeadlessMatch, LeavingOutWhatOnlyShowsOnScreenChangesNothingARunWrites) {
    for (const Arrangement& setUp : kArrangements) {
        std::string error;
        HeadlessMatchOptions options;
        if (*setUp.rules) {
            const auto rules = parseRuleList(setUp.rules, error);
            ASSERT_TRUE(rules) << error;
            options.rules = *rules;
        }
        options.pawns = setUp.pawns;
        std::array<HeadlessMatchSummary, 2> summaries;
        std::array<std::string, 2> events, narration;
        for (bool presenting : {false, true}) {
            std::ostringstream heard;
            platform::setNarrationStream(setUp.narrated ? &heard : nullptr);
            options.presenting = presenting;
            summaries[presenting] = play(setUp.seats, 4, setUp.seed, "events.jsonl", options);
            platform::setNarrationStream(nullptr);
            events[presenting] = readFile(dir / "events.jsonl");
            narration[presenting] = heard.str();
        }
        const std::string label = std::string(setUp.seats) + " " + setUp.rules;
        EXPECT_EQ(events[0], events[1]) << label;
        EXPECT_EQ(narration[0], narration[1]) << label;
        EXPECT_EQ(setUp.narrated, !narration[0].empty()) << label;
        EXPECT_EQ(summaries[0].places, summaries[1].places) << label;
        EXPECT_EQ(summaries[0].turns, summaries[1].turns) << label;
        EXPECT_EQ(summaries[0].frames, summaries[1].frames) << label;
        EXPECT_EQ(summaries[0].stalled, summaries[1].stalled) << label;
    }
}

TEST_F(HeadlessMatch, ARunCountsTheSameWithoutAnEventsFile) {
    for (const char* seats : {"cpu,cpu,cpu,cpu", "user,cpu,none,cpu"}) {
        const HeadlessMatchSummary written = play(seats, 3, 8, "counted.jsonl");
        std::string error;
        HeadlessMatchOptions options;
        options.seats = parseSeatList(seats, error)->seats;
        options.matches = 3;
        options.seed = 8;
        const HeadlessMatchSummary counted = runHeadlessMatches(options);
        EXPECT_EQ(counted.places, written.places) << seats;
        EXPECT_EQ(counted.turns, written.turns) << seats;
        EXPECT_EQ(counted.frames, written.frames) << seats;
        EXPECT_EQ(counted.finished, written.finished) << seats;
        EXPECT_EQ(counted.simulatedSeconds, written.simulatedSeconds) << seats;
    }
}

std::vector<nlohmann::ordered_json> readEvents(const std::filesystem::path& path) {
    std::vector<nlohmann::ordered_json> events;
    std::istringstream lines(readFile(path));
    std::string line;
    while (std::getline(lines, line)) events.push_back(nlohmann::ordered_json::parse(line));
    return events;
}

TEST_F(HeadlessMatch, HouseRulesAndThePawnCountHoldInEveryMatch) {
    std::string error;
    HeadlessMatchOptions options;
    options.rules = *parseRuleList(
        "sum-of-five=off,doubles-again=off,capture-before-home=on,capture-bonus=off,safe-cells=off,home-bonus=off",
        error);
    options.pawns = 1;
    const HeadlessMatchSummary summary = play("cpu,user,none,cpu", 3, 21, "rules.jsonl", options);
    EXPECT_EQ(summary.finished, 3);

    const nlohmann::ordered_json rules = {{"SixAlsoBringsCoinOut", false}, {"SixGivesAnotherTurn", false},
                                          {"MustKillAnOpponent", true},    {"TurnOnKilling", false},
                                          {"ShowSafeCell", false},         {"TurnOnReachingHome", false}};
    std::string turn;
    nlohmann::ordered_json lastDispatch;
    std::set<std::string> captured; // colours that have captured in this match
    nlohmann::ordered_json colours, lastStop;
    int finishes = 0;
    for (const auto& event : readEvents(dir / "rules.jsonl")) {
        const std::string kind = event.at("e");
        if (kind == "match") {
            EXPECT_EQ(event["pawns"], 1);
            EXPECT_EQ(event["rules"], rules);
            captured.clear();
            colours = event["colours"];
        }
        EXPECT_NE(kind, "again") << "doubles give no extra roll";
        EXPECT_NE(kind, "bonus") << "neither a capture nor a homecoming earns a move";
        if (kind == "turn") turn = event["colour"];
        if (kind == "dispatch") lastDispatch = event;
        if (kind == "capture") captured.insert(turn);
        if (kind == "choose" || kind == "enter") {
            EXPECT_EQ(event["pawn"], 0) << "only the first pawn plays";
        }
        if (kind == "enter") {
            EXPECT_TRUE(lastDispatch["d1"] == 5 || lastDispatch["d2"] == 5) << "a sum of five brings none out";
        }
        if (kind == "stop" && event["cell"].get<int>() > 68) {
            EXPECT_TRUE(captured.count(event["colour"])) << "went home before capturing: " << event.dump();
        }
        if (kind == "stop") lastStop = event;
        if (kind == "finish") {
            ++finishes;
            EXPECT_EQ(lastStop["colour"], event["colour"]);
            EXPECT_EQ(lastStop["cell"], colours[event["colour"].get<std::string>()]["F"]) << "its one pawn came home";
        }
    }
    EXPECT_GE(finishes, 3);
}

TEST(RuleList, NamesEachRuleOnOrOffAndKeepsTheRest) {
    std::string error;
    const auto rules = parseRuleList("capture-before-home=on,sum-of-five=off,home-bonus=off", error);
    ASSERT_TRUE(rules) << error;
    using namespace house_rules;
    EXPECT_TRUE((*rules)[CaptureBeforeHome]);
    EXPECT_FALSE((*rules)[SumOfFive]);
    EXPECT_FALSE((*rules)[HomeBonus]);
    EXPECT_TRUE((*rules)[DoublesAgain] && (*rules)[CaptureBonus] && (*rules)[SafeCells]);
    for (const char* bad :
         {"", "home-bonus", "home-bonus=", "home-bonus=On", "bonus=on", "home-bonus=on,,safe-cells=on",
          "sum-of-five=off,sum-of-five=on", "safe-cells=on,safe-cells=on"}) {
        EXPECT_FALSE(parseRuleList(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(SeatList, AcceptsFourKnownSeatsWithTwoOccupied) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"cpu,cpu,cpu,cpu", true},
        {"user,none,none,cpu", true},
        {"user,none,none,none", false},
        {"cpu,cpu,cpu", false},
        {"cpu,cpu,cpu,cpu,cpu", false},
        {"cpu,CPU,cpu,cpu", false},
        {"cpu,,cpu,cpu", false},
        {"", false},
        {"cpu-hard,cpu-easy,user,none", true},
        {"cpu-normal,cpu,cpu,cpu", false},
        {"cpu-Hard,cpu,cpu,cpu", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(parseSeatList(c.text, error).has_value(), c.ok) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
    }
}

TEST(SeatList, EachComputerSeatCarriesItsLevel) {
    std::string error;
    const Seating seating = *parseSeatList("cpu-hard,cpu,user,cpu-easy", error);
    const SeatList seats{PlayerState::Cpu, PlayerState::Cpu, PlayerState::User, PlayerState::Cpu};
    EXPECT_EQ(seating.seats, seats);
    const LevelList levels{CpuLevel::Hard, CpuLevel::Normal, CpuLevel::Normal, CpuLevel::Easy};
    EXPECT_EQ(seating.levels, levels);
}
