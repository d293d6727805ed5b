/*
 * Turns a command line into either a check of recorded dice or a game played through a match
 * server. The options are parsed once for both uses, and checking takes precedence. Otherwise the
 * values are validated, copied into the client's options and handed to runClient, which blocks
 * until the run ends. Results go to `out` and problems to `err`; apart from parse errors, the exit
 * code is 0 for success, 1 for a failed run or check and 2 for wrong usage.
 */
#include "server/online_command.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "server/fair_dice.hpp"
#include "server/headless_client.hpp"

namespace server {
namespace {

// "Blue,Green" gives two parts. Empty text gives none and a comma at the end adds none, but "a,,b"
// keeps an empty part in the middle.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}

} // namespace

bool isOnlineCommand(int argc, char** argv) {
    // Starts at 1 to pass over the program's name.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--join" || std::string_view(argv[i]) == "--verify-dice") return true;
    return false;
}

int runOnlineCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"tablorix: play through a match server, or check a match's dice"};
    bool headless = false, create = false;
    std::string join, room, seats, events, verify, name, rules;
    int pawns = 4, timer = 0;
    std::uint64_t seed = 1;
    app.add_flag("--headless", headless, "play without a window");
    app.add_option("--join", join, "HOST:PORT of the match server");
    app.add_option("--room", room, "the room's code");
    app.add_flag("--create", create, "create a room (and start it once every open seat is taken)");
    app.add_option("--seats", seats,
                   "creating: four of person,open,computer,empty; joining: the colours to take (Blue,Green)");
    app.add_option("--name", name, "the device's name");
    app.add_option("--rules", rules, "creating: house rules, as for headless matches");
    app.add_option("--pawns", pawns, "creating: pawns per colour")->check(CLI::Range(1, 4));
    app.add_option("--timer", timer, "creating: seconds a person has for a turn (0, 15, 30 or 60)");
    app.add_option("--seed", seed, "seed of the choices among the offered acts");
    app.add_option("--events", events, "write every event, one JSON object a line");
    app.add_option("--verify-dice", verify, "check every roll of an events file against its revealed seed");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well: CLI11 throws for it, and exit then prints the
        // help text and returns 0.
        return app.exit(error, out, err);
    }
    // Comes before the checks for playing, so that --verify-dice needs none of the other options.
    if (!verify.empty()) {
        std::ifstream in(verify);
        if (!in) {
            err << "cannot read " << verify << '\n';
            return 1;
        }
        const fair_dice::Verdict verdict = fair_dice::verifyEvents(in);
        if (!verdict.failure.empty()) {
            err << "dice NOT verified: " << verdict.failure << '\n';
            return 1;
        }
        out << "dice verified: " << verdict.rolls << " rolls follow from the revealed seed and its commitment\n";
        return 0;
    }
    const auto address = parseAddress(join);
    // Exactly one of --create and --room must be given: with both, the two sides are true and
    // equal; with neither, both are false and equal. A missing --join leaves `join` empty, which
    // has no colon and so yields no address.
    if (!headless || !address || (create == !room.empty()) || seats.empty()) {
        err << "usage: tablorix --headless --join HOST:PORT (--room CODE | --create) --seats ... [--events FILE]\n";
        return 2;
    }
    ClientOptions options;
    options.host = address->first;
    options.port = address->second;
    options.create = create;
    options.room = room;
    options.seats = split(seats);
    options.name = name;
    options.rules = rules;
    options.pawns = pawns;
    options.timer = timer;
    options.seed = seed;
    // Left unset when no file was named, as the client opens and empties whatever path it is
    // given.
    if (!events.empty()) options.eventsPath = events;
    // Called in the middle of the run, while others still need the code to join, so std::endl
    // flushes it out at once. Capturing by reference is fine because the client runs within this
    // function.
    options.roomMade = [&](const std::string& code) { out << "room " << code << std::endl; };
    const ClientResult result = runClient(options);
    if (!result.finished) {
        err << "the match did not finish: " << result.failure << '\n';
        return 1;
    }
    out << "match finished: " << result.events << " events, " << result.acts << " acts\n";
    return 0;
}

} // namespace server
