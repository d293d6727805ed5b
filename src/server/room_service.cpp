/*
 * Answers clients' messages and runs the rooms they play in. It sends nothing itself: the calls
 * return the messages to deliver, and the caller passes in the time. rooms_ holds the rooms by
 * code and links_ ties a connection to a room and a device number. A link exists only while its
 * device is marked connected, and tick removes just rooms without connected devices, so a linked
 * room can be looked up without a check. Moves by players and by the computer both run through the
 * referee and then publish, which updates, sends and stores the room.
 */
#include "server/room_service.hpp"

#include <algorithm>
#include <variant>

#include "app/rule_list.hpp"
#include "server/fair_dice.hpp"
#include "server/os_random.hpp"

namespace server {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDevices = 4;
constexpr std::size_t kMaxNameBytes = 40;

std::vector<Outgoing> reply(ConnectionId to, const Json& message) { return {{to, message.dump(), false}}; }

std::vector<Outgoing> refuse(ConnectionId to, std::string_view reason) { return {{to, errorMessage(reason), false}}; }

/// A device's name: printable, at most 40 bytes, no control characters.
bool isName(const Json& j) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty() || s.size() > kMaxNameBytes) return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 names
    // with accented letters would be refused as containing control characters.
    return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool has(const Json& m, const char* key, Json::value_t type) {
    const auto it = m.find(key);
    if (it == m.end()) return false;
    // The parser stores a number such as 3 as unsigned, so comparing type() with number_integer
    // would refuse it; is_number_integer accepts both forms.
    if (type == Json::value_t::number_integer) return it->is_number_integer();
    return it->type() == type;
}

// The colour has to be in kPlayOrder; otherwise the result is 4, one past the last seat.
std::size_t seatIndexOf(PawnType colour) {
    return static_cast<std::size_t>(std::find(std::begin(kPlayOrder), std::end(kPlayOrder), colour) -
                                    std::begin(kPlayOrder));
}

std::string defaultName(std::size_t seat) { return std::string(colourName(kPlayOrder[seat])) + "'s phone"; }

// An open seat is a person's too: start lets a match begin only once a device holds it.
PlayerState playerOf(SeatKind kind) {
    switch (kind) {
    case SeatKind::Person:
    case SeatKind::Open: return PlayerState::User;
    case SeatKind::Computer: return PlayerState::Cpu;
    case SeatKind::Empty: return PlayerState::None;
    }
    return PlayerState::None;
}

} // namespace

std::string errorMessage(std::string_view reason) { return Json{{"t", "error"}, {"reason", reason}}.dump(); }

RoomService::RoomService(RoomStore& store, Timings timings, std::function<void(const std::string&)> log)
    : store_(store), timings_(timings), log_(std::move(log)) {
    // This generator supplies the game seeds and the computer's picks among open choices; the dice
    // seed comes from fair_dice instead.
    std::uint64_t seed = 0;
    osRandomBytes(&seed, sizeof seed);
    random_.seed(seed);
}

const Room* RoomService::room(const std::string& code) const {
    const auto it = rooms_.find(code);
    return it == rooms_.end() ? nullptr : &it->second;
}

void RoomService::restore(double now) {
    for (Room& room : store_.loadAll()) {
        // Nobody is connected to a room that was just put back: its seats wait for their devices.
        for (Device& device : room.devices) device.droppedAt = now;
        // Time spent stopped must not count: with the old values the first tick could remove the
        // room or play for a person whose timer seemed to have run out.
        room.lastConnected = now;
        room.restSince = now;
        const std::string code = room.code;
        rooms_.insert_or_assign(code, std::move(room));
    }
}

// A failed save is logged and play goes on from memory; the next change tries to save again.
void RoomService::keep(const Room& room) {
    if (const std::string failure = store_.save(room); !failure.empty())
        log_("room " + room.code + " could not be saved: " + failure);
}

std::vector<ConnectionId> RoomService::connectionsOf(const Room& room) const {
    std::vector<ConnectionId> ids;
    for (const auto& [id, link] : links_)
        if (link.room == room.code) ids.push_back(id);
    return ids;
}

// The recipients are found through links_, so a connection has to be linked before the call to be
// included and unlinked before it to be left out.
std::vector<Outgoing> RoomService::toRoom(const Room& room, const std::string& text) const {
    std::vector<Outgoing> out;
    for (ConnectionId id : connectionsOf(room)) out.push_back({id, text, false});
    return out;
}

// What every device of the room may see: tokens, the game seed and the dice seed stay out. A
// device's place in the list is the number that seats use in "device", with -1 for an unheld seat.
Json RoomService::roomMessage(const Room& room) const {
    static constexpr std::array<std::string_view, 3> kStages{"lobby", "playing", "over"};
    Json seats = Json::array(), devices = Json::array();
    for (std::size_t i = 0; i < 4; ++i)
        seats.push_back({{"colour", colourName(kPlayOrder[i])},
                         {"kind", seatKindName(room.seats[i])},
                         {"level", levelName(room.setup.levels[i])},
                         {"device", room.holders[i]}});
    for (const Device& d : room.devices) devices.push_back({{"name", d.name}, {"connected", d.connected}});
    return {{"t", "room"},    {"room", room.code},  {"stage", kStages[static_cast<std::size_t>(room.stage)]},
            {"seats", seats}, {"devices", devices}, {"timer", room.turnSeconds}};
}

Json RoomService::awaitMessage(const Room& room) const {
    const Offer& o = room.offer;
    return {{"t", "await"},     {"colour", colourName(o.turn)}, {"roll", o.roll},
            {"pawns", o.pawns}, {"chooser", o.chooser},         {"dice", o.dice}};
}

std::vector<Outgoing> RoomService::receive(ConnectionId from, const std::string& text, const std::string& address,
                                           double now) {
    // The false turns exceptions off, so text that is not JSON comes back as a discarded value
    // instead of throwing.
    const Json m = Json::parse(text, nullptr, false);
    if (m.is_discarded()) return refuse(from, "the message is not JSON");
    if (!m.is_object() || !has(m, "t", Json::value_t::string)) return refuse(from, "a message needs a type (\"t\")");
    const std::string& type = m["t"].get_ref<const std::string&>();
    const auto linked = links_.find(from);
    if (type == "create" || type == "join" || type == "resume") {
        // A connection belongs to at most one room, so these three are for connections without a
        // link and the types below for those with one.
        if (linked != links_.end()) return refuse(from, "this connection is already in a room");
        if (type == "create") return create(from, m, now);
        if (type == "join") return join(from, m, address, now);
        return resume(from, m, address, now);
    }
    static const std::vector<std::string> kInRoom{"take", "start", "roll", "pawn", "die", "rename", "timer"};
    if (std::find(kInRoom.begin(), kInRoom.end(), type) == kInRoom.end()) return refuse(from, "unknown message type");
    if (linked == links_.end()) return refuse(from, "join a room first");
    Room& room = rooms_.at(linked->second.room);
    const int device = linked->second.device;
    if (type == "take") return take(from, room, device, m);
    if (type == "start") return start(from, room, device, now);
    if (type == "rename") return rename(from, room, device, m);
    if (type == "timer") return setTimer(from, room, device, m);
    Act a;
    if (type == "pawn" || type == "die") {
        const char* key = type == "pawn" ? "pawn" : "die";
        if (!has(m, key, Json::value_t::number_integer))
            return refuse(from, std::string("\"") + key + "\" must be a number");
        a.kind = type == "pawn" ? Act::Kind::Pawn : Act::Kind::Die;
        a.index = m[key].get<int>();
    }
    return act(from, room, device, a, now);
}

// All checks come before the room enters rooms_, so a refused message leaves nothing behind.
std::vector<Outgoing> RoomService::create(ConnectionId from, const Json& m, double now) {
    if (!has(m, "seats", Json::value_t::array) || m["seats"].size() != 4)
        return refuse(from, "\"seats\" must list four seats");
    Room room;
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& s = m["seats"][i];
        const std::optional<SeatChoice> choice =
            s.is_string() ? seatChoiceFromName(s.get<std::string>()) : std::nullopt;
        if (!choice)
            return refuse(from, "a seat is one of person, open, computer (or computer-easy, computer-hard) and empty");
        room.seats[i] = choice->kind;
        room.setup.levels[i] = choice->level;
    }
    if (m.contains("name") && !isName(m["name"])) return refuse(from, "a name is 1 to 40 printable characters");
    if (m.contains("pawns") &&
        (!m["pawns"].is_number_integer() || m["pawns"].get<int>() < 1 || m["pawns"].get<int>() > 4))
        return refuse(from, "\"pawns\" is 1 to 4");
    if (m.contains("look") && (!m["look"].is_number_integer() || (m["look"] != 1 && m["look"] != 2)))
        return refuse(from, "\"look\" is 1 or 2");
    if (m.contains("rules")) {
        if (!m["rules"].is_string()) return refuse(from, "\"rules\" is a list like sum-of-five=off");
        std::string error;
        const std::optional<HouseRules> rules = parseRuleList(m["rules"].get<std::string>(), error);
        if (!rules) return refuse(from, error);
        room.setup.rules = *rules;
    }
    if (m.contains("timer")) {
        const Json& t = m["timer"];
        if (!t.is_number_integer() || (t != 0 && t != 15 && t != 30 && t != 60))
            return refuse(from, "\"timer\" is 0 (off), 15, 30 or 60");
        room.turnSeconds = t.get<int>();
    }
    room.setup.pawns = m.value("pawns", 4);
    room.setup.look2 = m.value("look", 1) == 2;
    // Codes are random, so one may be in use already; drawing again keeps an existing room from
    // being shared or replaced.
    do room.code = newRoomCode();
    while (rooms_.contains(room.code));
    // Only names the device: with seats computer, person, open, empty it stops at 1. Without a
    // person it stops at 3, the last seat.
    std::size_t firstPerson = 0;
    while (firstPerson < 3 && room.seats[firstPerson] != SeatKind::Person) ++firstPerson;
    room.devices.push_back(
        {m.contains("name") ? m["name"].get<std::string>() : defaultName(firstPerson), newToken(), true, 0});
    // The creator's device, number 0, holds every seat marked person; open seats stay at -1 until
    // take.
    for (std::size_t i = 0; i < 4; ++i)
        if (room.seats[i] == SeatKind::Person) room.holders[i] = 0;
    room.lastConnected = now;
    const std::string code = room.code;
    Room& kept = rooms_.emplace(code, std::move(room)).first->second;
    // Linked before toRoom is called, so the creator also gets the room message.
    links_[from] = {code, 0};
    keep(kept);
    log_("room " + code + " created");
    std::vector<Outgoing> out = reply(from, {{"t", "joined"},
                                             {"room", code},
                                             {"link", "tablorix://join/" + code},
                                             {"token", kept.devices[0].token},
                                             {"device", 0}});
    for (Outgoing& o : toRoom(kept, roomMessage(kept).dump())) out.push_back(std::move(o));
    return out;
}

// Failures are stored in the order they happen, so the expired ones are at the front. With a
// window of 60, a failure at second 5 still counts at 65 and is dropped at 66. join and resume
// share the count.
bool RoomService::joinsBlocked(const std::string& address, double now) {
    std::deque<double>& failures = joinFailures_[address];
    while (!failures.empty() && now - failures.front() > timings_.joinWindow) failures.pop_front();
    return failures.size() >= static_cast<std::size_t>(timings_.joinFailures);
}

void RoomService::joinFailed(const std::string& address, double now) { joinFailures_[address].push_back(now); }

std::vector<Outgoing> RoomService::join(ConnectionId from, const Json& m, const std::string& address, double now) {
    if (joinsBlocked(address, now)) return refuse(from, "too many joins that failed; wait a minute");
    if (!has(m, "room", Json::value_t::string)) return refuse(from, "\"room\" must be a room code");
    if (m.contains("name") && !isName(m["name"])) return refuse(from, "a name is 1 to 40 printable characters");
    const auto it = rooms_.find(m["room"].get<std::string>());
    if (it == rooms_.end()) {
        // Only a code that matches nothing counts as a failure; a full or started room does not.
        joinFailed(address, now);
        return refuse(from, "no room has that code");
    }
    Room& room = it->second;
    if (room.stage != Room::Stage::Lobby) return refuse(from, "the match has started");
    if (room.devices.size() >= kMaxDevices) return refuse(from, "the room is full");
    // The first open seat without a holder only lends the device its default name; the seat stays
    // free until the device sends take.
    std::size_t firstOpen = 0;
    while (firstOpen < 3 && !(room.seats[firstOpen] == SeatKind::Open && room.holders[firstOpen] < 0)) ++firstOpen;
    // Devices are never taken out of the list, so this number stays right for holders, links and
    // later resumes.
    const int device = static_cast<int>(room.devices.size());
    room.devices.push_back(
        {m.contains("name") ? m["name"].get<std::string>() : defaultName(firstOpen), newToken(), true, 0});
    keep(room);
    std::vector<Outgoing> out = reply(from, {{"t", "joined"},
                                             {"room", room.code},
                                             {"link", "tablorix://join/" + room.code},
                                             {"token", room.devices.back().token},
                                             {"device", device}});
    for (Outgoing& o : attach(from, room, device, 0, now)) out.push_back(std::move(o));
    return out;
}

std::vector<Outgoing> RoomService::resume(ConnectionId from, const Json& m, const std::string& address, double now) {
    if (joinsBlocked(address, now)) return refuse(from, "too many joins that failed; wait a minute");
    if (!has(m, "room", Json::value_t::string) || !has(m, "token", Json::value_t::string))
        return refuse(from, "\"room\" and \"token\" must be texts");
    const auto it = rooms_.find(m["room"].get<std::string>());
    // Stays -1 for an unknown room as well as for a wrong token, so both get the same answer and
    // both count as failures.
    int device = -1;
    if (it != rooms_.end())
        for (std::size_t i = 0; i < it->second.devices.size(); ++i)
            if (it->second.devices[i].token == m["token"].get<std::string>()) device = static_cast<int>(i);
    if (device < 0) {
        joinFailed(address, now);
        return refuse(from, "no device of that room has that token");
    }
    Room& room = it->second;
    // The device's earlier connection, if the server still holds it, gives way to this one.
    std::vector<Outgoing> out;
    for (auto link = links_.begin(); link != links_.end();) {
        // If the old link stayed, its later disconnect would mark the device as away although the
        // new connection is live. erase returns the next link, which keeps the loop valid.
        if (link->second.room == room.code && link->second.device == device) {
            out.push_back({link->first, Json{{"t", "bye"}, {"reason", "the device connected again"}}.dump(), true});
            link = links_.erase(link);
        } else {
            ++link;
        }
    }
    std::size_t seen = 0;
    if (m.contains("seen")) {
        if (!m["seen"].is_number_unsigned()) return refuse(from, "\"seen\" must be a count of events");
        seen = std::min<std::size_t>(m["seen"].get<std::size_t>(), room.events.size());
    }
    out.push_back(
        {from, Json{{"t", "joined"}, {"room", room.code}, {"token", m["token"]}, {"device", device}}.dump(), false});
    for (Outgoing& o : attach(from, room, device, seen, now)) out.push_back(std::move(o));
    return out;
}

// Ties the connection to its device, tells the whole room and then sends this connection what it
// missed. With 12 events and eventsSeen at 10 it sends those numbered 10 and 11, followed by the
// open offer if the match is being played.
std::vector<Outgoing> RoomService::attach(ConnectionId from, Room& room, int device, std::size_t eventsSeen,
                                          double now) {
    links_[from] = {room.code, device};
    room.devices[static_cast<std::size_t>(device)].connected = true;
    room.lastConnected = now;
    std::vector<Outgoing> out = toRoom(room, roomMessage(room).dump());
    // Stored events are JSON text already; they are spliced in as they are, since passing them as
    // a string value would quote them.
    for (std::size_t n = eventsSeen; n < room.events.size(); ++n)
        out.push_back(
            {from, R"({"t":"event","n":)" + std::to_string(n) + R"(,"event":)" + room.events[n] + "}", false});
    if (room.stage == Room::Stage::Playing) out.push_back({from, awaitMessage(room).dump(), false});
    return out;
}

std::vector<Outgoing> RoomService::take(ConnectionId from, Room& room, int device, const Json& m) {
    if (room.stage != Room::Stage::Lobby) return refuse(from, "the match has started");
    if (!has(m, "seat", Json::value_t::string)) return refuse(from, "\"seat\" must be a colour");
    const std::optional<std::size_t> seat = seatOfColour(m["seat"].get<std::string>());
    if (!seat) return refuse(from, "no seat has that colour");
    if (room.seats[*seat] != SeatKind::Open) return refuse(from, "that seat is not open for a friend");
    if (room.holders[*seat] >= 0 && room.holders[*seat] != device)
        return refuse(from, "another device holds that seat");
    room.holders[*seat] = device;
    keep(room);
    return toRoom(room, roomMessage(room).dump());
}

std::vector<Outgoing> RoomService::rename(ConnectionId from, Room& room, int device, const Json& m) {
    if (!m.contains("name") || !isName(m["name"])) return refuse(from, "a name is 1 to 40 printable characters");
    room.devices[static_cast<std::size_t>(device)].name = m["name"].get<std::string>();
    keep(room);
    return toRoom(room, roomMessage(room).dump());
}

std::vector<Outgoing> RoomService::setTimer(ConnectionId from, Room& room, int device, const Json& m) {
    if (device != 0) return refuse(from, "only the device that made the room changes its settings");
    const auto t = m.find("seconds");
    if (t == m.end() || !t->is_number_integer() || (*t != 0 && *t != 15 && *t != 30 && *t != 60))
        return refuse(from, "\"seconds\" is 0 (off), 15, 30 or 60");
    // restSince is left alone, so during a match a new limit also applies to the current wait: 40
    // seconds in, choosing 30 lets the next tick play for that person.
    room.turnSeconds = t->get<int>();
    keep(room);
    return toRoom(room, roomMessage(room).dump());
}

std::vector<Outgoing> RoomService::start(ConnectionId from, Room& room, int device, double now) {
    if (device != 0) return refuse(from, "only the device that made the room starts the match");
    if (room.stage != Room::Stage::Lobby) return refuse(from, "the match has started");
    int occupied = 0;
    bool person = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // After this test an open seat counts as a person's, because some device holds it.
        if (room.seats[i] == SeatKind::Open && room.holders[i] < 0)
            return refuse(from, std::string("the ") + std::string(colourName(kPlayOrder[i])) + " seat is still open");
        occupied += room.seats[i] != SeatKind::Empty ? 1 : 0;
        person = person || room.seats[i] == SeatKind::Person || room.seats[i] == SeatKind::Open;
    }
    // The seat check of the seat screen: a person plays, and at least two seats are taken.
    if (!person || occupied < 2) return refuse(from, "a match needs a person and at least two seats taken");
    for (std::size_t i = 0; i < 4; ++i) room.setup.seats[i] = playerOf(room.seats[i]);
    room.setup.seed = static_cast<std::uint64_t>(random_.range(1, 1 << 30));
    // Only its commitment is sent at the start; the seed itself follows when the match ends.
    room.setup.diceSeed = fair_dice::newSeed();
    room.stage = Room::Stage::Playing;
    log_("room " + room.code + " started");
    return publish(room, referee_.start(room.setup), now);
}

std::vector<Outgoing> RoomService::act(ConnectionId from, Room& room, int device, const Act& a, double now) {
    if (room.stage != Room::Stage::Playing) return refuse(from, "no match is being played");
    // The right to act comes from holding the seat on turn, so one device can play several seats
    // in turn.
    const std::size_t seat = seatIndexOf(room.offer.turn);
    if (room.holders[seat] != device)
        return refuse(from, std::string("it is ") + std::string(colourName(room.offer.turn)) +
                                "'s turn, and this device does not hold that seat");
    std::variant<Advance, std::string> result = referee_.act(room.setup, room.position, a);
    // A refusal leaves the room as it was, because the referee gets its position as a constant and
    // publish is not reached.
    if (auto* why = std::get_if<std::string>(&result)) return refuse(from, *why);
    return publish(room, std::get<Advance>(std::move(result)), now);
}

std::vector<Outgoing> RoomService::publish(Room& room, Advance advance, double now) {
    std::vector<Outgoing> out;
    for (std::string& event : advance.events) {
        // The number is the event's place in room.events: with 12 stored, the next one goes out as
        // 12. The text is made before the event is moved into the list.
        const std::string text =
            R"({"t":"event","n":)" + std::to_string(room.events.size()) + R"(,"event":)" + event + "}";
        for (Outgoing& o : toRoom(room, text)) out.push_back(std::move(o));
        room.events.push_back(std::move(event));
    }
    room.position = std::move(advance.position);
    room.offer = advance.offer;
    room.restSince = now;
    if (advance.over) {
        room.stage = Room::Stage::Over;
        log_("room " + room.code + " ended");
        for (Outgoing& o : toRoom(room, roomMessage(room).dump())) out.push_back(std::move(o));
    } else {
        for (Outgoing& o : toRoom(room, awaitMessage(room).dump())) out.push_back(std::move(o));
    }
    // Stored last, when events, position and offer all belong to the same rest point.
    keep(room);
    return out;
}

// Returns nothing and leaves the room unchanged when there is no choice or the referee refuses, so
// a later tick tries again.
std::vector<Outgoing> RoomService::computerMove(Room& room, double now) {
    const Offer& o = room.offer;
    std::variant<Advance, std::string> result;
    // For a roll the act passed on is ignored, since the seat counts as the computer's for this
    // advance; setup.seats is not changed, so the person has the seat back at the next one.
    if (o.roll) {
        // The computer plays the whole turn of the seat, with the game's own computer player.
        result = referee_.act(room.setup, room.position, Act{}, {o.turn});
    } else {
        // A choice the person left open: one of the offered pawns or dice, at random.
        const std::vector<int>& choices = o.chooser >= 0 ? o.dice : o.pawns;
        if (choices.empty()) return {};
        // The index relies on range leaving out its upper bound. With pawns 0 and 2 offered, index
        // 1 picks pawn 2.
        const int pick = choices[static_cast<std::size_t>(random_.range(0, static_cast<int>(choices.size())))];
        result = referee_.act(room.setup, room.position, {o.chooser >= 0 ? Act::Kind::Die : Act::Kind::Pawn, pick});
    }
    if (auto* why = std::get_if<std::string>(&result)) {
        log_("room " + room.code + ": the computer's move was refused: " + *why);
        return {};
    }
    return publish(room, std::get<Advance>(std::move(result)), now);
}

std::vector<Outgoing> RoomService::disconnected(ConnectionId from, double now) {
    const auto it = links_.find(from);
    // A connection that never joined, or that resume has already replaced, has no link and changes
    // nothing.
    if (it == links_.end()) return {};
    const Link link = it->second;
    links_.erase(it);
    Room& room = rooms_.at(link.room);
    Device& device = room.devices[static_cast<std::size_t>(link.device)];
    device.connected = false;
    // tick measures seatKept from this time and roomKept from the next one.
    device.droppedAt = now;
    room.lastConnected = now;
    keep(room);
    std::vector<Outgoing> out = toRoom(room, roomMessage(room).dump());
    // The break leaves one message for a device that holds several seats, naming its first seat in
    // play order.
    if (room.stage == Room::Stage::Playing)
        for (std::size_t i = 0; i < 4; ++i)
            if (room.holders[i] == link.device) {
                const std::string colour(colourName(kPlayOrder[i]));
                for (Outgoing& o : toRoom(
                         room,
                         Json{{"t", "waiting"}, {"colour", colour}, {"text", "Waiting for " + colour + " to come back"}}
                             .dump()))
                    out.push_back(std::move(o));
                break;
            }
    return out;
}

std::vector<Outgoing> RoomService::tick(double now) {
    std::vector<Outgoing> out;
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        Room& room = it->second;
        const bool anyConnected =
            std::any_of(room.devices.begin(), room.devices.end(), [](const Device& d) { return d.connected; });
        // A room in any stage is dropped once it has been empty for roomKept. No link can still
        // point to it, as none of its devices is connected.
        if (!anyConnected && now - room.lastConnected >= timings_.roomKept) {
            log_("room " + room.code + " removed, nobody came back");
            store_.remove(room.code);
            it = rooms_.erase(it);
            continue;
        }
        // The seat on turn is played by the computer when its device has been away too long or its
        // person let the turn timer run out. Each move is one rest point; the next tick sees the next.
        if (room.stage == Room::Stage::Playing && anyConnected) {
            const int holder = room.holders[seatIndexOf(room.offer.turn)];
            const Device* device = holder >= 0 ? &room.devices[static_cast<std::size_t>(holder)] : nullptr;
            // droppedAt stays the same while a device is away, so after seatKept each tick makes a
            // move for its seat. A timeout works differently: publish resets restSince, and the
            // next rest point gets the full turnSeconds, with 0 switching the timer off.
            const bool away = device && !device->connected && now - device->droppedAt >= timings_.seatKept;
            const bool timedOut = room.turnSeconds > 0 && now - room.restSince >= room.turnSeconds;
            if (away || timedOut)
                for (Outgoing& o : computerMove(room, now)) out.push_back(std::move(o));
        }
        ++it;
    }
    return out;
}

// Says goodbye to each linked connection and stores every room, including times that attach
// changed without saving. The links themselves are left in place.
std::vector<Outgoing> RoomService::drain() {
    std::vector<Outgoing> out;
    for (const auto& [id, link] : links_)
        out.push_back({id, Json{{"t", "bye"}, {"reason", "the server is stopping; connect again"}}.dump(), true});
    for (const auto& [code, room] : rooms_) keep(room);
    return out;
}

} // namespace server
