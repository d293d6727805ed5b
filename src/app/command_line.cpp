/*
 * Turns the arguments into one run of the program and its exit code. The shape of the arguments is
 * checked first against a table of known options, then CLI11 stores their text, then the mode is
 * chosen and the numbers are parsed, and only then does the mode's own method start the engine or
 * draw. The set of options actually given is shared by these steps, because many options have
 * defaults and their text alone does not tell whether the user asked for them. Refused arguments
 * end with code 2, a run that was understood but did not succeed with code 1.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/argument_checks.hpp"
#include "app/game_start.hpp"
#include "app/game_storage.hpp"
#include "app/hard_weights_setting.hpp"
#include "app/headless_match.hpp"
#include "app/quick_start.hpp"
#include "app/scene_dump.hpp"
#include "app/seat_list.hpp"
#include "art/app_icon.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdl/png_writer.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/services/log.hpp"
#include "platform/services/narration_sink.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads/ads_settings.hpp"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr std::uint64_t kLargestSeed = std::numeric_limits<std::uint64_t>::max();

/// What a run does; every option but --prefs and --quiet belongs to some of them only.
enum class Mode { Window, Matches, Dump, Screenshot, AppIcon };

// One row of the table that checkShape and checkOptions work from. A new option needs a row here
// as well as its registration with CLI11 in run: without the row it is refused as unknown before
// CLI11 sees it.
struct KnownOption {
    const char* name;
    int values;           // -1: one or more
    std::set<Mode> modes; // empty: every mode
    // Exempts the option from the "given twice" error; it does not change how many values one use
    // takes.
    bool repeatable = false;
};

// The list is built on the first call and kept, so the pointers findOption returns into it stay
// valid for the rest of the program.
const std::vector<KnownOption>& knownOptions() {
    static const std::vector<KnownOption> options = {
        {"--headless", 0, {Mode::Matches, Mode::Dump, Mode::Screenshot}},
        {"--dump-scene", 1, {Mode::Dump}},
        {"--seats", 1, {Mode::Matches, Mode::Screenshot, Mode::Window}},
        {"--rules", 1, {Mode::Matches}},
        {"--pawns", 1, {Mode::Matches}},
        {"--matches", 1, {Mode::Matches}},
        {"--seed", 1, {Mode::Matches, Mode::Screenshot, Mode::Window}},
        {"--events", 1, {Mode::Matches}},
        {"--prefs", 1, {}},
        {"--screenshot", 2, {Mode::Screenshot}},
        {"--frames", 1, {Mode::Screenshot, Mode::Window}},
        {"--window", 1, {Mode::Screenshot, Mode::Window}},
        {"--show", -1, {Mode::Screenshot}, true},
        {"--narrate", 0, {Mode::Window, Mode::Matches}},
        {"--app-icon", 2, {Mode::AppIcon}},
        {"--rounded", 0, {Mode::AppIcon}},
        {"--quiet", 0, {}},
        {"--help", 0, {}},
        {"-h", 0, {}},
    };
    return options;
}

// Matches the whole name exactly and returns null for an unknown one; abbreviations are not
// accepted.
const KnownOption* findOption(std::string_view name) {
    for (const KnownOption& option : knownOptions())
        if (option.name == name) return &option;
    return nullptr;
}

// The set must not be empty, since the text starts from the first name; checkOptions asks only for
// options that are limited to some modes. For --headless the result is "headless matches
// (--headless), --dump-scene and --screenshot".
std::string modeNames(const std::set<Mode>& modes) {
    std::vector<std::string> names;
    if (modes.count(Mode::Matches)) names.push_back("headless matches (--headless)");
    if (modes.count(Mode::Dump)) names.push_back("--dump-scene");
    if (modes.count(Mode::Screenshot)) names.push_back("--screenshot");
    if (modes.count(Mode::Window)) names.push_back("the window");
    if (modes.count(Mode::AppIcon)) names.push_back("--app-icon");
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) text += (i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

/// Checks the shape of the arguments before CLI11 sees them, so each message names the option at fault:
/// unknown names (with the nearest known one), missing values, values that are really the next option,
/// and stray words. Returns the error, or nothing; `given` collects the options used.
std::optional<std::string> checkShape(int argc, const char* const* argv, std::set<std::string>& given) {
    // Only the long names are offered as suggestions, so a typing error is never answered with
    // "-h".
    std::vector<std::string> known;
    for (const KnownOption& option : knownOptions())
        if (std::string_view(option.name).starts_with("--")) known.emplace_back(option.name);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" and an empty argument count as stray words too, as no option here reads
        // standard input by that name.
        if (!arg.starts_with('-') || arg == "-") return "unexpected argument '" + std::string(arg) + "'";
        const auto equals = arg.find('=');
        // Without an '=' the position is npos and substr takes the whole argument, so both
        // spellings go through the same lookup.
        const std::string name(arg.substr(0, equals));
        const KnownOption* option = findOption(name);
        if (!option) {
            std::string message = "unknown option " + name;
            if (const auto suggestion = nearestName(name, known)) message += "; did you mean " + *suggestion + "?";
            return message;
        }
        // The name is recorded even when it is repeatable; insert reports false from the second
        // use on, which is an error for the other options.
        if (!given.insert(name).second && !option->repeatable) return name + " is given twice";
        if (equals != std::string_view::npos) {
            // The '=' form carries exactly one value, so flags and two-value options refuse it. It
            // also ends a list at once: in "--show=A B" the word B is left over and is reported as
            // unexpected.
            if (option->values == 0 || option->values == 2) return name + " cannot take a value with '='";
            if (equals + 1 == arg.size()) return name + " needs a value after '='";
            continue;
        }
        const std::string needs = option->values == 2 ? "two values" : "a value";
        // The absolute value makes -1 demand one word here; the loop after this one takes the
        // rest. For "--screenshot 3 out.png" it runs twice and leaves i on the file name.
        for (int values = std::abs(option->values); values > 0; --values) {
            if (++i >= argc) return name + " needs " + needs;
            // Only two dashes count as the next option here, so "--pawns -1" passes and is left to
            // the later number check. The list loop below is stricter and stops at a single dash,
            // which keeps "-h" out of the names.
            if (std::string_view(argv[i]).starts_with("--")) return name + " needs " + needs + " before " + argv[i];
        }
        // One or more: every word up to the next option belongs to it.
        while (option->values < 0 && i + 1 < argc && !std::string_view(argv[i + 1]).starts_with('-')) ++i;
    }
    return std::nullopt;
}

// The values as CLI11 stores them. Numbers stay text until checkOptions parses them, so that its
// messages can quote what was typed. The defaults go through the same parsing and have to lie
// within the same ranges.
struct Options {
    bool headless = false;
    bool quiet = false;
    std::optional<std::string> dumpScene;
    std::string seats = "cpu,cpu,cpu,cpu";
    std::optional<std::string> rules;
    std::string pawns = "4";
    std::string matches = "1";
    std::string seed = "1";
    std::optional<std::string> events;
    std::optional<std::string> prefs;
    // Stays empty unless the option is given. Indexing it is valid only in screenshot mode, which
    // needs the option, and by then both values have been required.
    std::vector<std::string> screenshot; // scene and file
    std::string frames = "60";
    std::string window = "720x1280";
    bool narrate = false;
    bool rounded = false;             // --app-icon --rounded
    std::vector<std::string> show;    // objects to show, in order
    std::vector<std::string> appIcon; // size and file
};

constexpr std::string_view kWindowSizeError = "--window takes a size such as 1280x720 (each side 16 to 8192 pixels)";

/// "WxH", each side a whole number of pixels within reason.
std::optional<platform::sdl::PictureSize> pictureSize(const std::string& text) {
    constexpr int kSmallest = 16, kLargest = 8192;
    // The first 'x' divides the text: "720x1280" gives 720 and 1280. A second 'x' ends up in the
    // height and makes it fail as a number, as does a missing side.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = parseWholeNumber(std::string_view(text).substr(0, x), kSmallest, kLargest);
    const auto h = parseWholeNumber(std::string_view(text).substr(x + 1), kSmallest, kLargest);
    if (!w || !h) return std::nullopt;
    return platform::sdl::PictureSize{static_cast<int>(*w), static_cast<int>(*h)};
}

/// 64 bits from the operating system's random source.
std::uint64_t osRandomSeed() {
    std::random_device entropy;
    // The first draw goes to the upper half and the second to the lower. It is widened before the
    // shift, because shifting a 32-bit value by 32 is undefined.
    return (std::uint64_t{entropy()} << 32) ^ entropy();
}

/// Sends the log's warnings and errors to the run's error stream for as long as the run lasts.
class LogEchoScope {
public:
    LogEchoScope(bool quiet, std::ostream& err) { platform::echoProblemsTo(quiet ? nullptr : &err, "tablorix: "); }
    ~LogEchoScope() { platform::echoProblemsTo(nullptr); }
    // Not copyable, because the destructor of a copy would switch the echo off while the run still
    // needs it.
    LogEchoScope(const LogEchoScope&) = delete;
    LogEchoScope& operator=(const LogEchoScope&) = delete;
};

// Holds the state of a single run. Use a new object for each call: given_ is not cleared, so a
// second run would report the first one's options as given twice. Both streams are kept by
// reference and must outlive the object.
class CommandLine {
public:
    CommandLine(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int run(int argc, const char* const* argv);

private:
    // Returns the exit code, so that a caller can print and leave in one statement. The message
    // goes straight to the error stream, which is why --quiet does not hide it.
    int usageError(const std::string& message) const {
        err_ << "tablorix: " << message << "\nRun 'tablorix --help' for the options.\n";
        return kUsageError;
    }
    int failure(const std::string& message) const {
        err_ << "tablorix: " << message << '\n';
        return kFailed;
    }
    std::optional<std::string> checkOptions();
    std::optional<std::string> number(const char* option, const std::string& text, std::uint64_t min, std::uint64_t max,
                                      std::uint64_t& value) const;
    int play();
    int playHeadless();
    int dump();
    int screenshot();
    int appIcon();

    std::ostream& out_;
    std::ostream& err_;
    Options options_;
    std::set<std::string> given_;
    // The mode and the numbers below hold their final values only after checkOptions. The scene is
    // parsed only for a dump or a screenshot and the icon size only for an icon; in other modes
    // they stay 0.
    Mode mode_ = Mode::Window;
    std::uint64_t matches_ = 1, seed_ = 1, frames_ = 60, scene_ = 0, pawns_ = 4, iconSize_ = 0;
};

// Returns the error text, or nothing on success; value is written only on success. "--pawns 5"
// gives "--pawns takes a whole number from 1 to 4, not '5'".
std::optional<std::string> CommandLine::number(const char* option, const std::string& text, std::uint64_t min,
                                               std::uint64_t max, std::uint64_t& value) const {
    const auto parsed = parseWholeNumber(text, min, max);
    if (!parsed)
        return std::string(option) + " takes a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not '" + text + "'";
    value = *parsed;
    return std::nullopt;
}

/// The mode, then whether every option given belongs to it, then every number.
std::optional<std::string> CommandLine::checkOptions() {
    if (given_.count("--screenshot") && given_.count("--dump-scene"))
        return "--screenshot and --dump-scene cannot be used together";
    if (given_.count("--dump-scene") && !options_.headless) return "--dump-scene goes with --headless";
    // The more specific options are tried first, since --headless may accompany a dump or a
    // screenshot: "--headless --screenshot 2 a.png" is a screenshot, and --headless means matches
    // only when no other mode is named.
    mode_ = given_.count("--app-icon")     ? Mode::AppIcon
            : given_.count("--screenshot") ? Mode::Screenshot
            : given_.count("--dump-scene") ? Mode::Dump
            : options_.headless            ? Mode::Matches
                                           : Mode::Window;
    // The lookup cannot fail here, as checkShape puts only known names into the set. The set is
    // sorted, so of several misplaced options the alphabetically first is reported.
    for (const std::string& name : given_) {
        const KnownOption& option = *findOption(name);
        if (!option.modes.empty() && !option.modes.count(mode_))
            return name + " applies only to " + modeNames(option.modes);
    }
    // Each check below is skipped once one has failed, so the user sees the first error and a
    // later success cannot erase it. The upper bounds also keep the later conversions to int in
    // range.
    std::optional<std::string> error;
    if (mode_ == Mode::Dump) error = number("--dump-scene", *options_.dumpScene, 0, INT_MAX, scene_);
    if (!error && mode_ == Mode::Screenshot) error = number("--screenshot", options_.screenshot[0], 0, INT_MAX, scene_);
    if (!error && mode_ == Mode::AppIcon) error = number("--app-icon", options_.appIcon[0], 16, 4096, iconSize_);
    if (!error && options_.prefs && options_.prefs->empty()) error = "--prefs needs a file name, not ''";
    if (!error) error = number("--pawns", options_.pawns, 1, 4, pawns_);
    if (!error) error = number("--matches", options_.matches, 1, 1000000, matches_);
    if (!error) error = number("--seed", options_.seed, 0, kLargestSeed, seed_);
    if (!error) error = number("--frames", options_.frames, 1, 1000000, frames_);
    // Match k is seeded with seed + k; no match may get a seed that wrapped round to a small one.
    if (!error && seed_ > kLargestSeed - (matches_ - 1))
        error = "--seed " + options_.seed + " with --matches " + options_.matches +
                " would go past the largest seed, " + std::to_string(kLargestSeed);
    return error;
}

int CommandLine::run(int argc, const char* const* argv) {
    // Help requests pass through this check as well, so an unknown option beside --help gives a
    // usage error, not the help text.
    if (const auto error = checkShape(argc, argv, given_)) return usageError(*error);

    CLI::App cli{"Tablorix: a cross-and-circle race game for up to four colours."};
    cli.add_flag("--headless", options_.headless, "run without a window, on a virtual clock");
    cli.add_option("--dump-scene", options_.dumpScene, "print scene N as JSON after its first frame (with --headless)")
        ->type_name("N");
    cli.add_option("--seats", options_.seats,
                   "four seats red,blue,yellow,green: each user, cpu-easy, cpu, cpu-hard or none");
    cli.add_option("--rules", options_.rules,
                   "house rules of headless matches, e.g. sum-of-five=off,doubles-again=off,capture-before-home=on,"
                   "capture-bonus=off,safe-cells=off,home-bonus=off (each on or off; rules not named keep their "
                   "defaults)");
    cli.add_option("--pawns", options_.pawns, "pawns per colour in headless matches (1 to 4)")->type_name("N");
    cli.add_option("--matches", options_.matches, "matches to play headless (1 to 1000000)")->type_name("N");
    cli.add_option("--seed", options_.seed,
                   "seed of the first match (match k gets seed + k); with the window, makes the launch repeatable")
        ->type_name("S");
    cli.add_option("--events", options_.events, "write every match event to FILE, one JSON object per line");
    cli.add_option("--prefs", options_.prefs,
                   "preferences file (default: the user's configuration folder for the window, none headless)");
    cli.add_option("--screenshot", options_.screenshot, "render scene N offscreen and write a PNG to FILE")
        ->expected(2)
        ->type_name("N FILE");
    cli.add_option("--frames", options_.frames,
                   "frames to run before the screenshot, or before the window closes (1 to 1000000)")
        ->type_name("N");
    cli.add_option("--window", options_.window,
                   "size of the window, or of the screenshot's picture as a window, of W x H pixels")
        ->type_name("WxH");
    // take_all gathers the names of repeated uses into one list, so "--show A --show B" and
    // "--show A B" give the same result. This goes with the repeatable mark in the table.
    cli.add_option("--show", options_.show,
                   "show the scene's hidden object NAME (a dialog) before the screenshot; may be repeated")
        ->type_name("NAME")
        ->take_all();
    cli.add_flag("--narrate", options_.narrate, "print a sentence for every event of a match on standard output");
    cli.add_option("--app-icon", options_.appIcon,
                   "draw the app's icon SIZE pixels square (16 to 4096) into the PNG FILE")
        ->expected(2)
        ->type_name("SIZE FILE");
    cli.add_flag("--rounded", options_.rounded,
                 "draw the icon as a rounded square with clear corners, not one that fills the picture");
    cli.add_flag("--quiet", options_.quiet, "do not print the warnings and errors of the log on standard error");
    // CallForHelp derives from ParseError in CLI11, so it must be caught first; otherwise a
    // request for help would end as a usage error.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out_ << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return usageError(e.what());
    }
    if (const auto error = checkOptions()) return usageError(*error);

    // Lives until run returns, so it covers whichever mode is started below. Argument errors found
    // earlier do not depend on it.
    const LogEchoScope echo(options_.quiet, err_);
    // Sentences go to the same stream as the summary. runCommandLine takes the stream away again
    // after the run.
    platform::setNarrationStream(options_.narrate ? &out_ : nullptr);
    switch (mode_) {
    case Mode::Window: return play();
    case Mode::Matches: return playHeadless();
    case Mode::Dump: return dump();
    case Mode::Screenshot: return screenshot();
    case Mode::AppIcon: return appIcon();
    }
    // Each mode returns from the switch; this gives the function a value for the path after it.
    return kFailed;
}

/// The preferences and the saved match of the run (see installGameStorage), and the advert settings.
void installPreferences(const std::optional<std::string>& prefs, bool window) {
    installGameStorage(prefs, window);
    applyAdsSettings();
}

// Seats and size are checked before the display is touched, so a wrong argument is reported the
// same way on a machine without a display.
int CommandLine::play() {
    // With seats the window opens straight on a match between them, as if set up on the seat screen.
    std::optional<Seating> seated;
    // The text cannot be tested instead, because its default names four computer seats; without
    // the option the window starts on the splash scene.
    if (given_.count("--seats")) {
        std::string error;
        seated = parseSeatList(options_.seats, error);
        if (!seated) return usageError(error);
    }
    // Without a size the window opens as large as it was when it last closed.
    std::optional<platform::sdl::PictureSize> size;
    if (given_.count("--window")) {
        size = pictureSize(options_.window);
        if (!size) return usageError(std::string(kWindowSizeError));
    }
    const platform::sdl::DisplayCheck display = platform::sdl::checkDisplay();
    // A display that exists but fails is an error. Only when there is none does the run fall back
    // to a headless match.
    if (display.result == platform::sdl::DisplayCheck::Result::Broken)
        return failure("the display cannot be opened: " + display.error);
    const bool window = display.result == platform::sdl::DisplayCheck::Result::Usable;
    installPreferences(options_.prefs, window);
    if (!window) {
        out_ << "No display found: playing a headless match between computer seats instead.\n";
        // mode_ is still Window here, and playHeadless tells by it that the preferences are
        // already installed.
        return playHeadless();
    }
    // A new game at every launch, as in the browser; a seed makes a launch repeatable.
    platform::random().seed(given_.count("--seed") ? seed_ : osRandomSeed());
    platform::Engine engine;
    prepareGame(engine);
    if (seated) prepareQuickStart(engine, seated->seats, seated->levels);
    // The frame limit is passed on only when asked for; otherwise the default of 60, meant for
    // screenshots, would close the window after 60 frames.
    return platform::sdl::runDesktop(
        engine, seated ? scenes::Board : scenes::Splash,
        given_.count("--frames") ? std::optional<int>(static_cast<int>(frames_)) : std::nullopt, size);
}

// Reached in headless mode and from play when there is no display. Seats, events file and rules
// are checked before the first match starts, so a mistake does not surface in the middle of a long
// series.
int CommandLine::playHeadless() {
    std::string error;
    const auto seated = parseSeatList(options_.seats, error);
    if (!seated) return usageError(error);
    if (options_.events) {
        // Opening a FIFO to write waits until something reads it, which may be never.
        std::error_code ignored;
        // The overload with an error code does not throw. A file that does not exist yet is
        // neither of the refused types and goes on to the write test.
        const auto type = std::filesystem::status(*options_.events, ignored).type();
        if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket)
            return usageError("cannot write the events file " + *options_.events + ": not a regular file");
        // Append mode tests for write access without emptying an existing file, and creates a
        // missing one. The stream is a temporary and closes at once.
        if (!std::ofstream(*options_.events, std::ios::app))
            return usageError("cannot write the events file " + *options_.events);
    }
    // After the fallback from play this must not run again, as the storage has been installed with
    // the same settings.
    if (mode_ == Mode::Matches) installPreferences(options_.prefs, false);
    HeadlessMatchOptions match;
    if (options_.rules) {
        const auto rules = parseRuleList(*options_.rules, error);
        if (!rules) return usageError(error);
        match.rules = *rules;
    }
    match.pawns = static_cast<int>(pawns_);
    match.seats = seated->seats;
    match.levels = seated->levels;
    match.matches = static_cast<int>(matches_);
    // checkOptions has made sure that the last match's seed does not overflow: with seed 7 and 3
    // matches the seeds are 7, 8 and 9.
    match.seed = seed_;
    match.eventsPath = options_.events;
    match.progress = true;
    applyHardWeightsSetting();
    try {
        const HeadlessMatchSummary summary = runHeadlessMatches(match);
        printSummary(summary, out_);
        // A stalled match still appears in a printed summary, but turns the exit code to 1 so that
        // a script notices it.
        return summary.stalled.empty() ? 0 : kFailed;
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

int CommandLine::dump() {
    installPreferences(options_.prefs, false);
    const nlohmann::json scene = dumpScene(static_cast<int>(scene_));
    // dumpScene reports a problem inside the JSON it returns. It is printed as a usage error, and
    // nothing is written to the output.
    if (scene.contains("error")) return usageError(scene["error"].get<std::string>());
    out_ << scene.dump(2) << '\n';
    return 0;
}

int CommandLine::screenshot() {
    // Unlike a headless run, a picture without this option leaves the seats alone instead of
    // applying the default four computer seats.
    if (given_.count("--seats")) {
        std::string error;
        const auto seated = parseSeatList(options_.seats, error);
        if (!seated) return usageError(error);
        applySeats(seated->seats, seated->levels);
    }
    const auto size = pictureSize(options_.window);
    if (!size) return usageError(std::string(kWindowSizeError));
    installPreferences(options_.prefs, false);
    // The default seed of 1 applies here too, whereas the window draws a random one when no seed
    // is given.
    platform::random().seed(seed_);
    platform::Engine engine;
    prepareGame(engine);
    const int scene = static_cast<int>(scene_);
    // checkOptions only limited the number to the range of int; whether such a scene exists is
    // asked of the prepared engine.
    if (!engine.scenes().has(scene)) return usageError("scene " + options_.screenshot[0] + " is not in the scene list");
    // Stays empty without --show. Otherwise it refers to missing and to this object, both of which
    // outlive the renderScreenshot call it is passed to.
    platform::sdl::ScreenshotStep show;
    std::optional<std::string> missing; // a name given to --show that the scene lacks
    if (!options_.show.empty())
        show = [this, &missing](platform::Engine& shown) {
            for (const std::string& name : options_.show) {
                // The list is fetched anew for each name, so it reflects what showing the previous
                // object changed.
                const std::vector<platform::SceneObject*> all = shown.allObjects();
                // Where several objects share a name, the first in the list is the one shown.
                const auto found = std::find_if(all.begin(), all.end(), [&](auto* o) { return o->name() == name; });
                if (found == all.end()) {
                    missing = name;
                    return false;
                }
                (*found)->SetActive(true);
            }
            return true;
        };
    const std::string& file = options_.screenshot[1];
    const bool written = platform::sdl::renderScreenshot(engine, scene, file, static_cast<int>(frames_), *size, show);
    // Tested before the result of the rendering, so that a wrong name is reported as such and with
    // code 2, not as a picture that could not be written.
    if (missing) return usageError("--show: scene " + options_.screenshot[0] + " has no object named " + *missing);
    return written ? 0 : failure("no screenshot was written to " + file);
}

int CommandLine::appIcon() {
    const std::string& file = options_.appIcon[1];
    const art::IconShape shape = options_.rounded ? art::IconShape::Rounded : art::IconShape::Maskable;
    // A failed write gives code 1, since the size has already been checked and the arguments are
    // not at fault.
    return platform::sdl::writePng(art::appIcon(static_cast<int>(iconSize_), shape), file)
               ? 0
               : failure("no icon was written to " + file);
}

} // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // A temporary object for each call, so no options or numbers carry over from an earlier one.
    const int code = CommandLine(out, err).run(argc, argv);
    platform::setNarrationStream(nullptr); // `out` may not outlive this call
    return code;
}
