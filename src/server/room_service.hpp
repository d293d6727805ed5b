#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/random.hpp"
#include "server/referee.hpp"
#include "server/room.hpp"
#include "server/room_store.hpp"

namespace server {

using ConnectionId = std::uint64_t;

/// A text for one connection, and whether the connection is closed after it (with the reason).
struct Outgoing {
    ConnectionId to = 0;
    std::string text;
    bool close = false;
};

/// How long things wait, in seconds; tests make them short.
struct Timings {
    double seatKept = 60;        // a dropped device's seats wait this long before the computer plays them
    double roomKept = 24 * 3600; // a room nobody is connected to is removed after this
    double joinWindow = 60;      // failed joins of one address are counted over this window
    int joinFailures = 10;       // and refused beyond this many
};

/// The rooms and the rules of play through a server, without the network: messages in, messages out.
/// Every message is checked before anything changes; a refused one changes nothing.
class RoomService {
public:
    RoomService(RoomStore& store, Timings timings, std::function<void(const std::string&)> log);

    /// Puts back every room the store holds (a restarted server).
    void restore(double now);
    std::vector<Outgoing> receive(ConnectionId from, const std::string& text, const std::string& address, double now);
    std::vector<Outgoing> disconnected(ConnectionId from, double now);
    /// Runs what is due: the computer for seats waited on too long, the removal of abandoned rooms.
    std::vector<Outgoing> tick(double now);
    /// Every connected device is told to reconnect elsewhere, and every room is saved.
    std::vector<Outgoing> drain();

    std::size_t roomCount() const { return rooms_.size(); }
    const Room* room(const std::string& code) const;

private:
    struct Link {
        std::string room;
        int device = -1;
    };
    using Json = nlohmann::json;

    std::vector<Outgoing> create(ConnectionId from, const Json& m, double now);
    std::vector<Outgoing> join(ConnectionId from, const Json& m, const std::string& address, double now);
    std::vector<Outgoing> resume(ConnectionId from, const Json& m, const std::string& address, double now);
    std::vector<Outgoing> take(ConnectionId from, Room& room, int device, const Json& m);
    std::vector<Outgoing> start(ConnectionId from, Room& room, int device, double now);
    std::vector<Outgoing> act(ConnectionId from, Room& room, int device, const Act& act, double now);
    std::vector<Outgoing> rename(ConnectionId from, Room& room, int device, const Json& m);
    std::vector<Outgoing> setTimer(ConnectionId from, Room& room, int device, const Json& m);

    /// Plays an advance's result into the room and tells every device.
    std::vector<Outgoing> publish(Room& room, Advance advance, double now);
    /// The computer's move for the seat on turn.
    std::vector<Outgoing> computerMove(Room& room, double now);
    bool joinsBlocked(const std::string& address, double now);
    void joinFailed(const std::string& address, double now);
    std::vector<Outgoing> attach(ConnectionId from, Room& room, int device, std::size_t eventsSeen, double now);

    Json roomMessage(const Room& room) const;
    Json awaitMessage(const Room& room) const;
    std::vector<Outgoing> toRoom(const Room& room, const std::string& text) const;
    std::vector<ConnectionId> connectionsOf(const Room& room) const;
    void keep(const Room& room);

    RoomStore& store_;
    Timings timings_;
    std::function<void(const std::string&)> log_;
    Referee referee_;
    platform::Random random_;
    std::map<std::string, Room> rooms_;
    std::map<ConnectionId, Link> links_;
    std::map<std::string, std::deque<double>> joinFailures_;
};

/// An error message naming why.
std::string errorMessage(std::string_view reason);

} // namespace server
