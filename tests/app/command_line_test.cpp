/*
 * Passes argument lists to the real command line through the fixture's run() and checks three
 * things: the exit code, the text on standard output and the text on standard error. The tests
 * tell apart 0 for a run that did its work, 1 for a display that fails to open and 2 for arguments
 * that are refused. run() empties both streams before it starts, so what a test reads belongs to
 * its latest call and has to be checked or copied before the next one. Files that a test needs go
 * into the fixture's own folder.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line_fixture.hpp"
#include "platform/sdl/scoped_env.hpp"

using ::testing::HasSubstr;

// Each row is refused for one reason, and the same five checks apply to all rows. A new option or
// limit needs only a new row. The rows cover bad values, unknown or repeated options, missing
// values and options that do not go together.
TEST_F(CommandLineTest, BadArgumentsGetAMessageNamingWhatIsWrongAndExitCodeTwo) {
    // Built before the table because many rows use it as the output path. The folder is new for
    // this test, so a file found here was written by one of these runs.
    const std::string shot = (dir / "shot.png").string();
    // The limits are tested from just outside. For example, 18446744073709551615 is the largest
    // 64-bit seed, so it is valid alone, but with --matches 2 the second match would need one more
    // and the pair is refused.
    const struct {
        std::vector<std::string> args;
        // Only a part of the expected text, matched anywhere in standard error. Short rows such as
        // "not ' 1'" keep the quotes so that they prove the space reached the message and was not
        // trimmed.
        std::string message;
    } cases[] = {
        {{"--headless", "--seats", "cpu,foo,cpu,cpu"}, "foo"},
        {{"--headless", "--seats", "user,none,none,none"}, "seat"},
        {{"--headless", "--matches", "0"}, "--matches takes a whole number from 1 to 1000000, not '0'"},
        {{"--headless", "--matches", "many"}, "--matches takes a whole number from 1 to 1000000, not 'many'"},
        {{"--headless", "--matches", "abc"}, "--matches takes a whole number from 1 to 1000000, not 'abc'"},
        {{"--headless", "--matches", " 1"}, "not ' 1'"},
        {{"--headless", "--matches", "1 "}, "not '1 '"},
        {{"--headless", "--matches", "+1"}, "not '+1'"},
        {{"--headless", "--matches=2x"}, "not '2x'"},
        {{"--headless", "--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--headless", "--seed", "99999999999999999999999"}, "not '99999999999999999999999'"},
        {{"--headless", "--seed", "18446744073709551615", "--matches", "2"},
         "--seed 18446744073709551615 with --matches 2 would go past the largest seed"},
        {{"--headless", "--dump-scene", "9"}, "scene 9 is not in the scene list"},
        {{"--headless", "--dump-scene", "x"}, "--dump-scene takes a whole number"},
        {{"--dump-scene", "4"}, "--dump-scene goes with --headless"},
        {{"--screenshot", "9", shot}, "scene 9 is not in the scene list"},
        {{"--app-icon", "8", shot}, "--app-icon takes a whole number from 16 to 4096, not '8'"},
        {{"--app-icon", "big", shot}, "--app-icon takes a whole number from 16 to 4096, not 'big'"},
        {{"--app-icon", "192", shot, "--frames", "3"}, "--frames applies only to --screenshot"},
        {{"--screenshot", "4abc", shot}, "--screenshot takes a whole number from 0 to 2147483647, not '4abc'"},
        {{"--screenshot", " 1", shot}, "not ' 1'"},
        {{"--screenshot", "1", shot, "--frames", "0"}, "--frames takes a whole number from 1 to 1000000, not '0'"},
        {{"--screenshot", "1"}, "--screenshot needs two values"},
        {{"--headless", "--events", (dir / "missing" / "ev.jsonl").string()}, "cannot write the events file"},
        {{"--no-such-option"}, "unknown option --no-such-option"},
        {{"--headless", "--mtaches", "3"}, "unknown option --mtaches; did you mean --matches?"},
        {{"--seat", "cpu,cpu,cpu,cpu"}, "unknown option --seat; did you mean --seats?"},
        {{"--headless", "--seats", "--matches", "1"}, "--seats needs a value before --matches"},
        {{"--headless", "--seats"}, "--seats needs a value"},
        {{"--headless", "3"}, "unexpected argument '3'"},
        {{"--headless", "--matches", "2", "--matches", "3"}, "--matches is given twice"},
        {{"--seats", "cpu,cpu"}, "--seats"},
        {{"--headless", "--frames", "3"}, "--frames applies only to --screenshot"},
        {{"--matches", "2"}, "--matches applies only to headless matches (--headless)"},
        {{"--events", "ev.jsonl"}, "--events applies only to headless matches (--headless)"},
        {{"--headless", "--dump-scene", "1", "--seed", "3"},
         "--seed applies only to headless matches (--headless), --screenshot and the window"},
        {{"--headless", "--dump-scene", "1", "--seats", "cpu,cpu,cpu,cpu"},
         "--seats applies only to headless matches (--headless), --screenshot and the window"},
        {{"--screenshot", "1", shot, "--matches", "2"}, "--matches applies only to headless matches"},
        {{"--headless", "--dump-scene", "1", "--screenshot", "1", shot}, "cannot be used together"},
        {{"--screenshot", "1", shot, "--window", "1280"}, "--window takes a size such as 1280x720"},
        {{"--screenshot", "1", shot, "--window", "0x720"}, "--window takes a size such as 1280x720"},
        {{"--screenshot", "1", shot, "--window", "1280x99999"}, "--window takes a size such as 1280x720"},
        {{"--screenshot", "1", shot, "--window", "-5x720"}, "--window takes a size such as 1280x720"},
        {{"--screenshot", "1", shot, "--window", " 1280x720"}, "--window takes a size such as 1280x720"},
        {{"--headless", "--window", "1280x720"}, "--window applies only to --screenshot and the window"},
        {{"--window", "1280"}, "--window takes a size such as 1280x720"},
        {{"--screenshot", "1", shot, "--show"}, "--show needs a value"},
        {{"--headless", "--show", "QuitDialog"}, "--show applies only to --screenshot"},
        {{"--headless", "--rules", "sum-of-six=off"}, "unknown rule 'sum-of-six' in --rules"},
        {{"--headless", "--rules", "safe-cells=no"}, "--rules: safe-cells takes on or off, got 'no'"},
        {{"--headless", "--rules", "safe-cells"}, "safe-cells"},
        {{"--headless", "--rules", "safe-cells=on,"}, "--rules"},
        {{"--headless", "--rules", "sum-of-five=on,sum-of-five=off"}, "--rules names sum-of-five twice"},
        {{"--headless", "--rules", "home-bonus=off,safe-cells=on,home-bonus=off"}, "--rules names home-bonus twice"},
        {{"--headless", "--prefs", ""}, "--prefs needs a file name"},
        {{"--headless", "--prefs="}, "--prefs needs a value after '='"},
        {{"--screenshot", "1", shot, "--show", "QuitDialog", "--show", "NoSuchDialog"},
         "--show: scene 1 has no object named NoSuchDialog"},
        {{"--headless", "--pawns", "0"}, "--pawns takes a whole number from 1 to 4, not '0'"},
        {{"--headless", "--pawns", "5"}, "--pawns takes a whole number from 1 to 4, not '5'"},
        {{"--headless", "--pawns", "4x"}, "--pawns takes a whole number from 1 to 4, not '4x'"},
        {{"--rules", "safe-cells=off"}, "--rules applies only to headless matches (--headless)"},
        {{"--headless", "--dump-scene", "4", "--pawns", "2"}, "--pawns applies only to headless matches (--headless)"},
    };
    for (const auto& c : cases) {
        // Adds the argument list to any failure below, since the checks themselves do not say
        // which row was running.
        SCOPED_TRACE(testing::PrintToString(c.args));
        // Has to come first, because it fills the streams that the next checks read.
        EXPECT_EQ(run(c.args), 2);
        // Nothing may be printed ahead of the complaint, so a log line before it would fail the
        // row too.
        EXPECT_THAT(err.str(), testing::StartsWith("tablorix: "));
        EXPECT_THAT(err.str(), HasSubstr(c.message));
        // A refusal leaves standard output empty, which shows that no match result or scene dump
        // was printed before the arguments were rejected.
        EXPECT_THAT(out.str(), ::testing::IsEmpty());
        // The path is shared by all rows, so an image written by one row makes each later row fail
        // here as well. The first row reported is the one to look at.
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

// Counterpart of the refusals above: spellings and values at the edge that have to be accepted.
TEST_F(CommandLineTest, EveryNumberIsTakenWhole) {
    // Mixes the two ways to give a value, "--matches=2" and "--seed 007", and shows that leading
    // zeros do not make a number invalid.
    EXPECT_EQ(run({"--headless", "--seats", "cpu,cpu,none,none", "--matches=2", "--seed", "007"}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("matches finished: 2 of 2"));
    // The first match takes 18446744073709551614 and the second 18446744073709551615, the largest
    // seed, so this just fits. One higher is the refused row in the test above.
    EXPECT_EQ(run({"--headless", "--seats", "cpu,cpu,none,none", "--seed", "18446744073709551614", "--matches", "2"}),
              0)
        << "the last two seeds there are";
}

TEST_F(CommandLineTest, WarningsOfTheLogReachStandardErrorUnlessQuiet) {
    const auto prefs = dir / "prefs.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before run() reads it.
    std::ofstream(prefs) << "not preferences\n";
    const std::string damaged = "tablorix: warning: prefs: preferences damaged";
    // Damaged preferences bring a warning but not a failure, so the exit code stays 0.
    EXPECT_EQ(run({"--headless", "--dump-scene", "2", "--prefs", prefs.string()}), 0);
    // Kept in one string because err.str() returns a new one at each call, and the begin and end
    // iterators below must come from the same string.
    const std::string printed = err.str();
    EXPECT_THAT(printed, HasSubstr(damaged));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed << "only problems, once";

    // Written again so that the quiet run meets the same damage, whatever the first run left in
    // the file.
    std::ofstream(prefs) << "not preferences\n";
    EXPECT_EQ(run({"--headless", "--dump-scene", "2", "--prefs", prefs.string(), "--quiet"}), 0);
    EXPECT_THAT(err.str(), ::testing::IsEmpty());
}

TEST_F(CommandLineTest, AGarbagePreferencesFileStillPlaysAndExitsZero) {
    const auto prefs = dir / "prefs.txt";
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 bytes(3);
    {
        // The inner block closes the file before the game opens it. Binary mode writes the bytes
        // unchanged.
        std::ofstream garbage(prefs, std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>(bytes()));
    }
    // No --matches is given, so the result below also shows that one match is the default.
    EXPECT_EQ(run({"--headless", "--prefs", prefs.string(), "--seats", "cpu,cpu,none,none"}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("matches finished: 1 of 1"));
}

// Having no display at all is not an error: the program explains itself on standard output and
// goes on to a match with exit code 0. The next test covers a display that is named but cannot be
// opened.
TEST_F(CommandLineTest, WithoutADisplayItSaysSoAndPlaysAHeadlessMatch) {
    // Tests run SDL on its dummy video driver, which is no display.
    EXPECT_EQ(run({}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("No display found"));
    EXPECT_THAT(out.str(), HasSubstr("matches finished: 1 of 1"));
}

TEST_F(CommandLineTest, ADisplayThatIsNamedButGoneIsAFailureInSdlsWords) {
    // The three guards are named variables so that they last until the end of the test and run()
    // sees the changed environment.
    const ScopedEnv driver("SDL_VIDEODRIVER", nullptr); // let SDL choose, as it does for a player
    const ScopedEnv display("DISPLAY", ":987");
    // If a Wayland session were still named here, SDL could open that one and the expected failure
    // would not happen.
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(run({}), 1);
    // The prefix ends just before SDL's own explanation, which is left unchecked because its
    // wording belongs to SDL.
    EXPECT_THAT(err.str(), testing::StartsWith("tablorix: the display cannot be opened: DISPLAY=:987: "));
    EXPECT_THAT(out.str(), ::testing::IsEmpty()) << "no headless match instead";
}

TEST_F(CommandLineTest, DumpSceneListsTheBoardTiles) {
    // Stops the test on failure, since parsing the output of a failed run would throw and hide the
    // message in err.
    ASSERT_EQ(run({"--headless", "--dump-scene", "4"}), 0) << err.str();
    // The parser rejects text before or after the JSON value, so this also proves that the dump is
    // all that was printed.
    const auto dump = nlohmann::json::parse(out.str());
    int tiles = 0;
    // at() throws if the key is absent, so a changed dump layout gives a clear error and not a
    // count of zero.
    for (const auto& object : dump.at("objects"))
        if (object.at("parent") == "TileParent") ++tiles;
    EXPECT_EQ(tiles, 100);
}
