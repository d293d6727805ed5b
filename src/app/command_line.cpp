#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_start.hpp"
#include "app/headless_match.hpp"
#include "app/scene_dump.hpp"
#include "app/seat_list.hpp"
#include "match/saved_match.hpp"
#include "platform/engine.hpp"
#include "platform/narration_sink.hpp"
#include "platform/preferences.hpp"
#include "platform/random.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads_settings.hpp"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr const char* kSavedMatchFile = "saved-match.txt";

struct Options {
    bool headless = false;
    std::optional<int> dumpScene;
    std::string seats = "cpu,cpu,cpu,cpu";
    std::optional<std::string> rules;
    int pawns = 4;
    int matches = 1;
    std::uint64_t seed = 1;
    std::optional<std::string> events;
    std::optional<std::string> prefs;
    std::vector<std::string> screenshot; // scene and file
    int frames = 60;
    bool narrate = false;
    std::string window = "720x1280";
    std::vector<std::string> show; // objects to show, in order
};

class CommandLine {
public:
    CommandLine(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int run(int argc, const char* const* argv);

private:
    int usageError(const std::string& message) const {
        err_ << "tablorix: " << message << "\nRun 'tablorix --help' for the options.\n";
        return kUsageError;
    }
    std::optional<SeatList> seats(std::string& error) const { return parseSeatList(options_.seats, error); }
    int playHeadless();
    int dump();
    int screenshot(bool seatsGiven);

    std::ostream& out_;
    std::ostream& err_;
    Options options_;
};

/// "WxH", each side a whole number of pixels within reason.
std::optional<platform::sdl::PictureSize> pictureSize(const std::string& text) {
    constexpr int kSmallest = 16, kLargest = 8192;
    const std::size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return std::nullopt;
    const auto side = [](std::string_view digits) -> std::optional<int> {
        if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        const int value = std::stoi(std::string(digits));
        return value >= kSmallest && value <= kLargest ? std::optional<int>(value) : std::nullopt;
    };
    const auto w = side(std::string_view(text).substr(0, x));
    const auto h = side(std::string_view(text).substr(x + 1));
    if (!w || !h) return std::nullopt;
    return platform::sdl::PictureSize{*w, *h};
}

/// A whole number that is not negative; CLI11's own range checks print the limits of a double.
const CLI::Validator kNotNegative(
    [](std::string& text) {
        return !text.empty() && text[0] == '-' ? std::string("must not be negative") : std::string();
    },
    "", "NotNegative");

int CommandLine::run(int argc, const char* const* argv) {
    CLI::App cli{"Tablorix: a cross-and-circle race game for up to four colours."};
    cli.add_flag("--headless", options_.headless, "run without a window, on a virtual clock");
    cli.add_option("--dump-scene", options_.dumpScene, "print scene N as JSON after its first frame (with --headless)")
        ->type_name("N")
        ->check(kNotNegative);
    CLI::Option* seatsOption =
        cli.add_option("--seats", options_.seats, "four seats red,blue,yellow,green: each user, cpu or none");
    CLI::Option* rulesOption = cli.add_option(
        "--rules", options_.rules,
        "house rules of headless matches, e.g. sum-of-five=off,doubles-again=off,capture-before-home=on,"
        "capture-bonus=off,safe-cells=off,home-bonus=off (each on or off; rules not named keep their defaults)");
    CLI::Option* pawnsOption =
        cli.add_option("--pawns", options_.pawns, "pawns per colour in headless matches")->check(CLI::Range(1, 4));
    cli.add_option("--matches", options_.matches, "matches to play headless")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", options_.seed, "seed of the first match")->check(kNotNegative);
    cli.add_option("--events", options_.events, "write every match event to FILE, one JSON object per line");
    cli.add_option("--prefs", options_.prefs,
                   "preferences file (default: the user's configuration folder for the window, none headless)");
    cli.add_option("--screenshot", options_.screenshot, "render scene N offscreen and write a PNG to FILE")
        ->expected(2)
        ->type_name("N FILE");
    cli.add_flag("--narrate", options_.narrate, "print a sentence for every event of a match on standard output");
    cli.add_option("--frames", options_.frames, "frames to run before the screenshot")->check(CLI::Range(1, 1000000));
    cli.add_option("--window", options_.window, "size of the screenshot's picture, as a window of W x H pixels")
        ->type_name("WxH");
    cli.add_option("--show", options_.show,
                   "show the scene's hidden object NAME (a dialog) before the screenshot; may be repeated")
        ->type_name("NAME")
        ->take_all();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        out_ << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }

    if ((rulesOption->count() > 0 || pawnsOption->count() > 0) && (!options_.headless || options_.dumpScene))
        return usageError("--rules and --pawns go with --headless matches");

    // Only the window keeps the player's preferences by default; headless work starts as a fresh install,
    // so its results do not depend on what a player chose.
    const bool window = !options_.headless && options_.screenshot.empty() && platform::sdl::hasDisplay();
    if (options_.prefs || window) {
        const std::filesystem::path prefs =
            options_.prefs ? std::filesystem::path(*options_.prefs) : platform::FilePreferenceStorage::defaultPath();
        platform::installPreferences(std::make_unique<platform::FilePreferenceStorage>(prefs));
        // Only the window keeps the match in progress, beside the preferences; headless work saves none.
        saved_match::install(
            window ? std::make_unique<platform::FilePreferenceStorage>(prefs.parent_path() / kSavedMatchFile)
                   : nullptr);
    } else {
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
        saved_match::install(nullptr);
    }
    platform::setNarrationStream(options_.narrate ? &out_ : nullptr);
    applyAdsSettings();

    if (options_.dumpScene) return dump();
    if (!options_.screenshot.empty()) return screenshot(seatsOption->count() > 0);
    if (options_.headless) return playHeadless();
    if (!window) {
        out_ << "No display found: playing a headless match between computer seats instead.\n";
        return playHeadless();
    }
    platform::Engine engine;
    prepareGame(engine);
    return platform::sdl::runDesktop(engine, scenes::Splash);
}

int CommandLine::playHeadless() {
    std::string error;
    const auto seated = seats(error);
    if (!seated) return usageError(error);
    if (options_.events && !std::ofstream(*options_.events, std::ios::app))
        return usageError("cannot write the events file " + *options_.events);
    HeadlessMatchOptions match;
    if (options_.rules) {
        const auto rules = parseRuleList(*options_.rules, error);
        if (!rules) return usageError(error);
        match.rules = *rules;
    }
    match.pawns = options_.pawns;
    match.seats = *seated;
    match.matches = options_.matches;
    match.seed = options_.seed;
    match.eventsPath = options_.events;
    match.progress = true;
    try {
        const HeadlessMatchSummary summary = runHeadlessMatches(match);
        printSummary(summary, out_);
        return summary.stalled.empty() ? 0 : kFailed;
    } catch (const std::exception& e) {
        err_ << "tablorix: " << e.what() << '\n';
        return kFailed;
    }
}

int CommandLine::dump() {
    if (!options_.headless) return usageError("--dump-scene goes with --headless");
    const nlohmann::json scene = dumpScene(*options_.dumpScene);
    if (scene.contains("error")) return usageError(scene["error"].get<std::string>());
    out_ << scene.dump(2) << '\n';
    return 0;
}

int CommandLine::screenshot(bool seatsGiven) {
    int scene = -1;
    try {
        scene = std::stoi(options_.screenshot[0]);
    } catch (const std::exception&) {
        return usageError("--screenshot takes a scene number and a file name");
    }
    if (seatsGiven) {
        std::string error;
        const auto seated = seats(error);
        if (!seated) return usageError(error);
        applySeats(*seated);
    }
    const auto size = pictureSize(options_.window);
    if (!size) return usageError("--window takes a size such as 1280x720 (each side 16 to 8192 pixels)");
    platform::random().seed(options_.seed);
    platform::Engine engine;
    prepareGame(engine);
    if (!engine.scenes().has(scene)) return usageError("scene " + options_.screenshot[0] + " is not in the scene list");
    platform::sdl::ScreenshotStep show;
    if (!options_.show.empty())
        show = [this](platform::Engine& shown) {
            for (const std::string& name : options_.show) {
                const std::vector<platform::SceneObject*> all = shown.allObjects();
                const auto found = std::find_if(all.begin(), all.end(), [&](auto* o) { return o->name() == name; });
                if (found == all.end()) {
                    err_ << "tablorix: scene " << options_.screenshot[0] << " has no object named " << name << '\n';
                    return false;
                }
                (*found)->SetActive(true);
            }
            return true;
        };
    return platform::sdl::renderScreenshot(engine, scene, options_.screenshot[1], options_.frames, *size, show)
               ? 0
               : kFailed;
}

} // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const int code = CommandLine(out, err).run(argc, argv);
    platform::setNarrationStream(nullptr); // `out` may not outlive this call
    return code;
}
