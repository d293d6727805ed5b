#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_match.hpp"
#include "match/computer_speed.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"

namespace {

constexpr ComputerSpeed kSpeeds[] = {ComputerSpeed::Normal, ComputerSpeed::Fast, ComputerSpeed::Instant};

/// The events of a headless run at `speed`, and the frames its matches took.
struct SpeedRun {
    std::vector<std::string> events; // without the frame counts of the "end" lines
    long long frames = 0;
};

SpeedRun playAt(ComputerSpeed speed, const std::filesystem::path& file) {
    platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    computer_speed::choose(speed);
    HeadlessMatchOptions options;
    std::string error;
    options.seats = parseSeatList("user,cpu,cpu,none", error)->seats;
    options.matches = 2;
    options.seed = 5;
    options.eventsPath = file.string();
    const HeadlessMatchSummary summary = runHeadlessMatches(options);
    SpeedRun run;
    run.frames = summary.frames;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::ordered_json::parse(line);
        if (event["e"] == "end") event.erase("frames");
        run.events.push_back(event.dump());
    }
    return run;
}

} // namespace

TEST(ComputerSpeed, EverySpeedPlaysTheSameMatchesOnlySooner) {
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "speed_events.jsonl";
    std::vector<SpeedRun> runs;
    for (ComputerSpeed speed : kSpeeds) runs.push_back(playAt(speed, file));
    std::filesystem::remove(file);
    ASSERT_FALSE(runs[0].events.empty());
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].events, runs[0].events) << computer_speed::nameOf(kSpeeds[i]);
        EXPECT_LT(runs[i].frames, runs[i - 1].frames) << computer_speed::nameOf(kSpeeds[i]);
    }
}

class ComputerPace : public BoardTest {};

// Red, a person, rolls a 1 and a 2 with every pawn at home: no move, and the turn passes after its pause.
// Blue, the computer, brings a pawn out on a 5 and moves it 3.
TEST_F(ComputerPace, APersonsTurnKeepsItsPaceWhileTheComputersTurnShrinks) {
    std::vector<long long> personFrames, computerFrames;
    for (ComputerSpeed speed : kSpeeds) {
        SCOPED_TRACE(std::string(computer_speed::nameOf(speed)));
        events.clear();
        computer_speed::choose(speed);
        start({U, C, N, N});
        const long long personStart = h.engine().clock().frameCount;
        roll(1, 2);
        h.forceDice(5, 3);
        waitFor("turn");
        ASSERT_EQ(last("turn")["colour"], "Blue");
        const long long computerStart = h.engine().clock().frameCount;
        personFrames.push_back(computerStart - personStart);
        waitFor("turn");
        ASSERT_EQ(last("turn")["colour"], "Red");
        EXPECT_EQ(last("stop")["cell"], pawn(B, 0).StartPosition + 3) << "the result is still played out";
        computerFrames.push_back(h.engine().clock().frameCount - computerStart);
    }
    EXPECT_EQ(personFrames[1], personFrames[0]);
    EXPECT_EQ(personFrames[2], personFrames[0]);
    EXPECT_LT(computerFrames[1] * 2, computerFrames[0]) << "Fast is well under half of Normal";
    EXPECT_LT(computerFrames[2], computerFrames[1]);
    EXPECT_LE(computerFrames[2], 10) << "an Instant turn ends in a few frames";
}

// Blue, the computer, walks its one pawn out 4 and 2 cells: at Fast each walk takes a third of its frames.
TEST_F(ComputerPace, AFastComputerWalksThreeTimesAsFast) {
    std::vector<std::vector<long long>> walks; // frames from each choice to its stop, per speed
    for (ComputerSpeed speed : {ComputerSpeed::Normal, ComputerSpeed::Fast}) {
        SCOPED_TRACE(std::string(computer_speed::nameOf(speed)));
        events.clear();
        computer_speed::choose(speed);
        start({U, C, N, N});
        place(B, 0, 30);
        roll(1, 2);
        h.forceDice(4, 2);
        waitFor("turn");
        ASSERT_EQ(last("turn")["colour"], "Blue");
        walks.emplace_back();
        for (int leg = 0; leg < 2; ++leg) {
            waitFor("choose");
            const long long chosen = h.engine().clock().frameCount;
            waitFor("stop");
            walks.back().push_back(h.engine().clock().frameCount - chosen);
        }
    }
    // The computer may play the dice in either order: compare the short walks and the long ones. One frame
    // passes between a choice and the first step at every speed.
    for (auto& speedWalks : walks) std::sort(speedWalks.begin(), speedWalks.end());
    for (std::size_t leg = 0; leg < 2; ++leg) {
        const double normalSteps = static_cast<double>(walks[0][leg] - 1);
        EXPECT_NEAR(static_cast<double>(walks[1][leg] - 1), normalSteps / 3, 1)
            << "normal " << walks[0][leg] << " frames, fast " << walks[1][leg];
    }
}

TEST(ComputerSpeedChoice, TheRulesScreenStepsThroughTheSpeedsAndKeepsTheChoice) {
    auto storage = std::make_unique<platform::MemoryPreferenceStorage>();
    auto* kept = storage.get();
    Harness h(std::move(storage));
    h.load(scenes::Rules);
    const auto caption = [&] {
        return h.object("ComputerSpeed").findChild("Caption")->get<platform::TextElement>()->text;
    };
    EXPECT_EQ(caption(), "Normal");
    for (const char* expected : {"Fast", "Instant", "Normal", "Fast"}) {
        h.tap("ComputerSpeed");
        EXPECT_EQ(caption(), expected);
    }
    EXPECT_NE(kept->contents()->find("ComputerSpeed=1\n"), std::string::npos);
    h.load(scenes::Rules);
    EXPECT_EQ(caption(), "Fast") << "shown as chosen when the screen opens again";
}

// The speed is asked every frame and kept between changes: every way the preferences change is followed.
TEST(ComputerSpeedChoice, TheChosenSpeedFollowsEveryChangeOfThePreferences) {
    const auto install = [](std::optional<std::string> text) {
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>(std::move(text)));
    };
    install(std::nullopt);
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Normal);
    computer_speed::choose(ComputerSpeed::Fast);
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Fast) << "chosen on the rules screen";
    install("tablorix-preferences 1\nComputerSpeed=2\n");
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Instant) << "a new store that holds a choice";
    platform::preferences().SetInt(computer_speed::kPreferenceKey, 1);
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Fast) << "written to the store directly";
    install(std::nullopt);
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Normal) << "a new store without a choice";
}
