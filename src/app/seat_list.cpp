#include "app/seat_list.hpp"

#include <vector>

#include "core/app_controller.hpp"
#include "setup/user_selection.hpp"

std::optional<SeatList> parseSeatList(std::string_view text, std::string& error) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) {
        error = "--seats takes four comma-separated seats (red,blue,yellow,green), got " + std::to_string(parts.size());
        return std::nullopt;
    }
    SeatList seats{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (parts[i] == "user") seats[i] = PlayerState::User;
        else if (parts[i] == "cpu") seats[i] = PlayerState::Cpu;
        else if (parts[i] == "none") seats[i] = PlayerState::None;
        else {
            error = "unknown seat '" + std::string(parts[i]) + "': each seat is user, cpu or none";
            return std::nullopt;
        }
    }
    int occupied = 0;
    for (PlayerState s : seats) occupied += s != PlayerState::None;
    if (occupied < 2) {
        error = "a match needs at least two occupied seats";
        return std::nullopt;
    }
    return seats;
}

std::string_view seatName(PlayerState seat) {
    switch (seat) {
    case PlayerState::User: return "User";
    case PlayerState::Cpu: return "Cpu";
    case PlayerState::None: break;
    }
    return "None";
}

void applySeats(const SeatList& seats) {
    int occupied = 0;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        UserSelection::SeatOf(kPlayOrder[i]) = seats[i];
        occupied += seats[i] != PlayerState::None;
    }
    AppController::numberOfPlayers = occupied;
    AppController::playersLeft = 0;
    AppController::isRedCleared = AppController::isBlueCleared = false;
    AppController::isYellowCleared = AppController::isGreenCleared = false;
}
