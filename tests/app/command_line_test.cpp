#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "platform/ads.hpp"

using ::testing::HasSubstr;

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "command_line_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        platform::installAdsSdk(nullptr);
        std::filesystem::remove_all(dir);
    }
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "tablorix");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        out.str({});
        err.str({});
        return runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

} // namespace

TEST_F(CommandLineTest, BadArgumentsGetAClearMessageAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--seats", "cpu,foo,cpu,cpu"},
        {"--headless", "--seats", "user,none,none,none"},
        {"--headless", "--matches", "0"},
        {"--headless", "--matches", "many"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--dump-scene", "9"},
        {"--headless", "--dump-scene", "x"},
        {"--dump-scene", "4"},
        {"--screenshot", "9", (dir / "shot.png").string()},
        {"--screenshot", "1", (dir / "shot.png").string(), "--window", "1280"},
        {"--screenshot", "1", (dir / "shot.png").string(), "--window", "0x720"},
        {"--screenshot", "1", (dir / "shot.png").string(), "--window", "1280x99999"},
        {"--screenshot", "1", (dir / "shot.png").string(), "--window", "-5x720"},
        {"--headless", "--events", (dir / "missing" / "ev.jsonl").string()},
        {"--no-such-option"},
        {"--headless", "--rules", "sum-of-six=off"},
        {"--headless", "--rules", "safe-cells=no"},
        {"--headless", "--rules", "safe-cells"},
        {"--headless", "--rules", "safe-cells=on,"},
        {"--headless", "--pawns", "0"},
        {"--headless", "--pawns", "5"},
        {"--rules", "safe-cells=off"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 2) << args.back();
        EXPECT_THAT(err.str(), HasSubstr("tablorix: ")) << args.back();
        EXPECT_THAT(out.str(), ::testing::IsEmpty()) << args.back();
    }
}

TEST_F(CommandLineTest, AGarbagePreferencesFileStillPlaysAndExitsZero) {
    const auto prefs = dir / "prefs.txt";
    std::mt19937 bytes(3);
    {
        std::ofstream garbage(prefs, std::ios::binary);
        for (int i = 0; i < 4096; ++i) garbage.put(static_cast<char>(bytes()));
    }
    EXPECT_EQ(run({"--headless", "--prefs", prefs.string(), "--seats", "cpu,cpu,none,none"}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("matches finished: 1 of 1"));
}

TEST_F(CommandLineTest, WithoutADisplayItSaysSoAndPlaysAHeadlessMatch) {
    // Tests run SDL on its dummy video driver, which is no display.
    EXPECT_EQ(run({}), 0) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("No display found"));
    EXPECT_THAT(out.str(), HasSubstr("matches finished: 1 of 1"));
}

TEST_F(CommandLineTest, DumpSceneListsTheBoardTiles) {
    ASSERT_EQ(run({"--headless", "--dump-scene", "4"}), 0) << err.str();
    const auto dump = nlohmann::json::parse(out.str());
    int tiles = 0;
    for (const auto& object : dump.at("objects"))
        if (object.at("parent") == "TileParent") ++tiles;
    EXPECT_EQ(tiles, 100);
}
