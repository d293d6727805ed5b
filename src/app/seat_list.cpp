/*
 * Reads the four-seat text into states and computer levels, and writes such seats into the state
 * the match starts from. Parsing works on local values and touches no game state, so a refused
 * list leaves the game as it was; applySeats does the writing. Text and arrays share one seat
 * order, which kPlayOrder maps to the colours.
 */
#include "app/seat_list.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/app_controller.hpp"
#include "setup/user_selection.hpp"

namespace {

struct SeatWord {
    std::string_view word;
    PlayerState seat;
    CpuLevel level;
};

// Words are compared whole, so "cpu" cannot match "cpu-easy" and the order here is free. Seats
// without a computer carry Normal as a filler level.
constexpr SeatWord kSeatWords[] = {
    {"user", PlayerState::User, CpuLevel::Normal}, {"cpu-easy", PlayerState::Cpu, CpuLevel::Easy},
    {"cpu", PlayerState::Cpu, CpuLevel::Normal},   {"cpu-hard", PlayerState::Cpu, CpuLevel::Hard},
    {"none", PlayerState::None, CpuLevel::Normal},
};

} // namespace

std::optional<Seating> parseSeatList(std::string_view text, std::string& error) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // Empty parts are kept and counted: empty text gives one part, and a trailing comma after
        // four seats gives five, so both fail the count below.
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        error = "--seats takes four comma-separated seats (red,blue,yellow,green), got " + std::to_string(parts.size());
        return std::nullopt;
    }
    Seating seating;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto word = std::find_if(std::begin(kSeatWords), std::end(kSeatWords),
                                       [&](const SeatWord& w) { return w.word == parts[i]; });
        if (word == std::end(kSeatWords)) {
            error = "unknown seat '" + std::string(parts[i]) + "': each seat is user, cpu-easy, cpu, cpu-hard or none";
            return std::nullopt;
        }
        seating.seats[i] = word->seat;
        seating.levels[i] = word->level;
    }
    int occupied = 0;
    // Each comparison adds 0 or 1: "cpu,user,none,cpu" gives 3, while "user,none,none,none" gives
    // 1 and is refused.
    for (PlayerState s : seating.seats) occupied += s != PlayerState::None;
    if (occupied < 2) {
        error = "a match needs at least two occupied seats";
        return std::nullopt;
    }
    return seating;
}

std::string_view seatName(PlayerState seat) {
    switch (seat) {
    case PlayerState::User: return "User";
    case PlayerState::Cpu: return "Cpu";
    case PlayerState::None: break;
    }
    return "None";
}

// Overwrites all four seats, empty ones included, so nothing stays from an earlier match. The
// minimum of two players is checked in parseSeatList, not here.
void applySeats(const SeatList& seats, const LevelList& levels) {
    int occupied = 0;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        UserSelection::seatOf(kPlayOrder[i]) = seats[i];
        AppController::LevelOf(kPlayOrder[i]) = levels[i];
        occupied += seats[i] != PlayerState::None;
    }
    AppController::numberOfPlayers = occupied;
    AppController::playersLeft = 0;
    AppController::isRedCleared = AppController::isBlueCleared = false;
    AppController::isYellowCleared = AppController::isGreenCleared = false;
}
