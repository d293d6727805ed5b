#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/referee.hpp"

namespace server {

/// Who a seat is for: a person on the device that holds it, a friend still to join, the computer, nobody.
enum class SeatKind { Person, Open, Computer, Empty };

struct Device {
    std::string name;
    std::string token;
    bool connected = false;
    double droppedAt = 0; // when it last went away (seconds of the server's clock)
};

/// A room: its seats and devices, its match (the saved match at the last rest point), and every event
/// the match has had.
struct Room {
    enum class Stage { Lobby, Playing, Over };
    std::string code;
    Stage stage = Stage::Lobby;
    std::array<SeatKind, 4> seats{};
    std::array<int, 4> holders{-1, -1, -1, -1}; // the device holding each seat, or -1
    std::vector<Device> devices;                // the first is the host
    MatchSetup setup;
    int turnSeconds = 0; // the turn timer: 0 (off), 15, 30 or 60
    Position position;
    Offer offer;
    double restSince = 0; // when the match came to the rest it waits at
    std::vector<std::string> events;
    double lastConnected = 0; // when a device was last connected
};

nlohmann::json roomToJson(const Room& room);
/// The room from its stored form, or nothing when it is not one.
std::optional<Room> roomFromJson(const nlohmann::json& json);

std::string_view seatKindName(SeatKind kind);
std::optional<SeatKind> seatKindFromName(std::string_view name);
/// A seat as a room's creator names it: its kind and, for a computer, its level
/// ("computer-easy", "computer" for Normal, "computer-hard").
struct SeatChoice {
    SeatKind kind;
    CpuLevel level = CpuLevel::Normal;
};
std::optional<SeatChoice> seatChoiceFromName(std::string_view name);
/// The seat index (red, blue, yellow, green) of a colour's name, or nothing.
std::optional<std::size_t> seatOfColour(std::string_view colour);

} // namespace server
