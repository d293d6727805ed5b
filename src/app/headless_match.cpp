/*
 * Plays whole matches without a window and tallies how they went. One engine serves the entire
 * run; for each match the loop seeds the random numbers, applies the options, loads the board and
 * then alternates a simulated person's taps with backend steps. Match events reach a listener that
 * shares its counters with the loop: it notes the time of the last event, counts turns, ranks
 * finishers and feeds the events file. A match ends at its closing dialog, after too long without
 * an event, or when a write fails.
 */
#include "app/headless_match.hpp"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "app/game_start.hpp"
#include "app/human_tapper.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_list.hpp"
#include "setup/user_selection.hpp"

namespace {

// Something happens every few seconds of a match; this long without an event means it has stalled.
constexpr double kStallSeconds = 120;

// Reads the dialog through the first red pawn, whichever colours are seated; a pawn without a
// dialog counts as not shown.
bool endOfMatchShown() {
    const Coin* pawn = ViewController::Find().RedCoins[0]->get<Coin>();
    return pawn->GameOverDialogue && pawn->GameOverDialogue->activeInHierarchy();
}

/// The events file. Every write is checked, and so are the last flush and the close: a full disk ends
/// the run with what failed instead of leaving a file cut short behind a report of success.
class EventsFile {
public:
    explicit EventsFile(const std::optional<std::string>& path) : path_(path.value_or("")) {
        if (!path) return;
        file_ = std::fopen(path_.c_str(), "w");
        if (!file_) throw std::runtime_error("cannot write the events file " + path_ + ": " + std::strerror(errno));
    }
    ~EventsFile() {
        if (file_) std::fclose(file_);
    }
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;

    bool failed() const { return !error_.empty(); }
    bool open() const { return file_ != nullptr; }

    void write(const MatchEvent& event) {
        if (!file_ || failed()) return;
        const std::string line = event.dump() + '\n';
        // The first lost write sets the error, after which further events are dropped and the
        // match loop stops.
        if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) fail();
    }

    /// Flushes and closes the file; throws when anything written to it was lost.
    void close() {
        if (!file_) return;
        if (!failed() && std::fflush(file_) != 0) fail();
        // The handle is cleared as it is closed, so the destructor cannot close it a second time.
        // It is closed even after an earlier failure, whose message is kept because the first
        // error is the one worth reporting.
        if (std::fclose(std::exchange(file_, nullptr)) != 0 && !failed()) fail();
        if (failed()) throw std::runtime_error("could not write the events file " + path_ + ": " + error_);
    }

private:
    void fail() { error_ = std::strerror(errno); }

    std::string path_;
    std::FILE* file_ = nullptr;
    std::string error_;
};

void showProgress(int done, int total) {
    std::fprintf(stderr, "\rplaying matches: %d/%d", done, total);
    if (done == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

} // namespace

// Seats, levels and track positions are keyed by colour name, with a level only for computer
// seats. Positions come from each colour's first pawn, so they stand for all pawns of that colour;
// "W" is a single value for the board, left from the last colour read.
MatchEvent matchStartEvent(int match, std::uint64_t seed, const SeatList& seats, const LevelList& levels) {
    ViewController& board = ViewController::Find();
    MatchEvent seatNames = MatchEvent::object();
    MatchEvent levelNames = MatchEvent::object();
    MatchEvent colours = MatchEvent::object();
    int wrap = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const PawnType colour = kPlayOrder[i];
        const std::string name(colourName(colour));
        seatNames[name] = std::string(seatName(seats[i]));
        if (seats[i] == PlayerState::Cpu) levelNames[name] = std::string(levelName(levels[i]));
        const Coin& pawn = *board.CoinsOf(colour)[0]->get<Coin>();
        wrap = pawn.pawnMovementShiftMovement;
        colours[name] = {{"S", pawn.StartPosition},
                         {"L", pawn.LastIndexBeforeFinalPath},
                         {"H", pawn.HomeStartIndex},
                         {"F", pawn.FinalPosition}};
    }
    return {{"e", "match"},
            {"match", match},
            {"seed", seed},
            {"seats", seatNames},
            {"levels", levelNames},
            {"W", wrap},
            {"colours", colours},
            {"safe", board.SafePositions},
            {"slots", GameManager::Find().blockedIndexes.size()},
            {"pawns", AppController::NumOfCoins},
            {"rules", rulesInForce()}};
}

HeadlessMatchSummary runHeadlessMatches(const HeadlessMatchOptions& options) {
    HeadlessMatchSummary summary;
    // Opened before the game is built, so a path that cannot be written ends the run before any
    // match is played.
    EventsFile eventsFile(options.eventsPath);
    const auto wallStart = std::chrono::steady_clock::now();
    // The counter redraws itself with a carriage return, which only makes sense on a terminal.
    const bool progress = options.progress && isatty(STDERR_FILENO);

    HeadlessGame game;
    platform::Engine& engine = game.engine;
    platform::HeadlessBackend& backend = game.backend;
    engine.setPresenting(options.presenting);

    int place = 0;
    long long matchTurns = 0;
    double lastEventTime = 0;
    // Without an events file only the finishes are built: the run counts the other events by kind.
    MatchEvents::setPendingListener([&](const PendingEvent& pending) {
        // Every kind of event counts as progress, including those that are not built or written
        // below.
        lastEventTime = engine.clock().time;
        const std::string_view kind = pending.kind();
        if (kind == "turn") ++matchTurns;
        if (kind != "finish" && !eventsFile.open()) return;
        const MatchEvent& event = pending.build();
        if (kind == "finish") {
            const std::string& colour = event["colour"].get_ref<const std::string&>();
            // The row is the colour's index in play order and the column its rank: if blue
            // finishes first and yellow second, places[1][0] and then places[2][1] go up by one.
            for (std::size_t i = 0; i < 4; ++i)
                if (colourName(kPlayOrder[i]) == colour) ++summary.places[i][static_cast<std::size_t>(place)];
            ++place;
        }
        eventsFile.write(event);
    });

    for (int k = 0; k < options.matches && !eventsFile.failed(); ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k);
        // Seeded before the scene is loaded and the tapper is made, so whatever either draws from
        // this generator is also repeated when the match is replayed.
        platform::random().seed(seed);
        backend.audio().clear(); // nobody reads the sounds of a finished match
        applySeats(options.seats, options.levels);
        applyRules(options.rules);
        AppController::NumOfCoins = options.pawns;
        engine.loadSceneNow(scenes::Board);
        place = 0;
        matchTurns = 0;
        // Written directly instead of being emitted, after loading because it reads the board's
        // objects.
        if (eventsFile.open()) eventsFile.write(matchStartEvent(k, seed, options.seats, options.levels));

        // Made anew for each match, after the board is loaded, because it looks up the board's
        // objects once and keeps the pointers.
        HumanTapper tapper;
        lastEventTime = engine.clock().time;
        const long long firstFrame = engine.clock().frameCount;
        bool finished = false;
        // The limit is in simulated time, so a slow machine does not cause a stall: with the last
        // event at 300 s, the match is given up once the clock reaches 420 s.
        while (engine.clock().time - lastEventTime < kStallSeconds && !eventsFile.failed()) {
            tapper.Update();
            backend.step();
            // The flag alone is not enough; the loop goes on stepping until the dialog is on
            // screen too.
            if (AppController::IsGameOver && endOfMatchShown()) {
                finished = true;
                break;
            }
        }
        const long long frames = engine.clock().frameCount - firstFrame;
        // Occupied colours that did not finish this match.
        for (std::size_t i = 0; i < 4; ++i)
            if (options.seats[i] != PlayerState::None && !AppController::clearedFlag(kPlayOrder[i]))
                ++summary.places[i][4];
        // Goes through the listener like the game's own events, so it reaches the file when one is
        // open.
        MatchEvents::emit("end", [&] { return MatchEvent{{"match", k}, {"turns", matchTurns}, {"frames", frames}}; });
        ++summary.played;
        summary.finished += finished ? 1 : 0;
        // A match cut short by a failed write lands here too, but then close() throws below and no
        // summary is returned.
        if (!finished) summary.stalled.push_back(k);
        summary.turns += matchTurns;
        summary.frames += frames;
        if (progress) showProgress(k + 1, options.matches);
    }
    // The listener refers to locals of this function, so it must be removed before they go away.
    MatchEvents::setPendingListener(nullptr);
    eventsFile.close();
    summary.simulatedSeconds = engine.clock().time;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

// Stalled matches are listed by their number counted from 0, the same k that is added to the seed.
// Simulated time is cut to whole seconds, so 754.9 prints as 754.
void printSummary(const HeadlessMatchSummary& summary, std::ostream& out) {
    out << "matches finished: " << summary.finished << " of " << summary.played << '\n';
    out << "finishing order (1st 2nd 3rd 4th unfinished):\n";
    for (std::size_t i = 0; i < 4; ++i) {
        out << "  " << colourName(kPlayOrder[i]) << ':';
        for (int n : summary.places[i]) out << ' ' << n;
        out << '\n';
    }
    for (int k : summary.stalled) out << "stalled: match " << k << '\n';
    out << "turns: " << summary.turns << '\n';
    out << "simulated time: " << static_cast<long long>(summary.simulatedSeconds) << " s (" << summary.frames
        << " frames)\n";
    out << "wall time: " << summary.wallSeconds << " s\n";
}
