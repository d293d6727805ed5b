#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/headless_match.hpp"
#include "app/scene_dump.hpp"
#include "app/seat_list.hpp"
#include "platform/ads.hpp"
#include "platform/engine.hpp"
#include "platform/offline_ads.hpp"
#include "platform/preferences.hpp"
#include "platform/random.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads_settings.hpp"

namespace {

constexpr int kUsageError = 2;

struct Options {
    bool headless = false;
    std::optional<int> dumpScene;
    std::string seats = "cpu,cpu,cpu,cpu";
    int matches = 1;
    std::uint64_t seed = 1;
    std::optional<std::string> events;
    std::optional<std::string> prefs;
    std::vector<std::string> screenshot; // scene and file
    int frames = 60;
};

int usageError(const std::string& message) {
    std::cerr << "tablorix: " << message << "\nRun 'tablorix --help' for the options.\n";
    return kUsageError;
}

int playHeadless(const Options& options) {
    std::string error;
    const auto seats = parseSeatList(options.seats, error);
    if (!seats) return usageError(error);
    if (options.matches < 1) return usageError("--matches takes a whole number of at least 1");
    HeadlessMatchOptions match;
    match.seats = *seats;
    match.matches = options.matches;
    match.seed = options.seed;
    match.eventsPath = options.events;
    match.progress = true;
    try {
        const HeadlessMatchSummary summary = runHeadlessMatches(match);
        printSummary(summary, std::cout);
        return summary.stalled.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "tablorix: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Tablorix: a cross-and-circle race game for up to four colours."};
    cli.add_flag("--headless", options.headless, "run without a window, on a virtual clock");
    cli.add_option("--dump-scene", options.dumpScene, "print scene N as JSON after its first frame (with --headless)")
        ->check(CLI::NonNegativeNumber);
    CLI::Option* seatsOption = cli.add_option("--seats", options.seats, "four seats red,blue,yellow,green: each user, cpu or none");
    cli.add_option("--matches", options.matches, "matches to play headless");
    cli.add_option("--seed", options.seed, "seed of the first match");
    cli.add_option("--events", options.events, "write every match event to FILE, one JSON object per line");
    cli.add_option("--prefs", options.prefs, "preferences file (default: the user's configuration folder)");
    cli.add_option("--screenshot", options.screenshot, "render scene N offscreen and write a PNG to FILE")
        ->expected(2)
        ->type_name("N FILE");
    cli.add_option("--frames", options.frames, "frames to run before the screenshot")->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    platform::installPreferences(std::make_unique<platform::FilePreferenceStorage>(
        options.prefs ? std::filesystem::path(*options.prefs) : platform::FilePreferenceStorage::defaultPath()));
    applyAdsSettings();

    if (options.dumpScene) {
        if (!options.headless) return usageError("--dump-scene goes with --headless");
        const nlohmann::json dump = dumpScene(*options.dumpScene);
        if (dump.contains("error")) {
            std::cerr << "tablorix: " << dump["error"].get<std::string>() << '\n';
            return kUsageError;
        }
        std::cout << dump.dump(2) << '\n';
        return 0;
    }
    if (!options.screenshot.empty()) {
        int scene = 0;
        try {
            scene = std::stoi(options.screenshot[0]);
        } catch (const std::exception&) {
            return usageError("--screenshot takes a scene number and a file name");
        }
        if (seatsOption->count() > 0) {
            std::string error;
            const auto seats = parseSeatList(options.seats, error);
            if (!seats) return usageError(error);
            applySeats(*seats);
        }
        platform::random().seed(options.seed);
        platform::Engine engine;
        scenes::registerAll(engine.scenes());
        return platform::sdl::renderScreenshot(engine, scene, options.screenshot[1], options.frames) ? 0 : 1;
    }
    if (options.headless) return playHeadless(options);
    if (!platform::sdl::hasDisplay()) {
        std::cout << "No display found: playing a headless match between computer seats instead.\n";
        return playHeadless(options);
    }
    platform::installAdsSdk(std::make_unique<platform::OfflineAdsSdk>());
    platform::Engine engine;
    scenes::registerAll(engine.scenes());
    return platform::sdl::runDesktop(engine, scenes::Splash);
}
