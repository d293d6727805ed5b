/*
 * Turns a Room into JSON for the store and back, and maps seat kinds and colours to their names.
 * roomToJson writes the device tokens and the dice seed as well, so its result is for storage and
 * not for players. roomFromJson mirrors it key by key: a field added to one has to be added to the
 * other, and apart from the levels a missing key makes the whole room come back as nothing.
 */
#include "server/room.hpp"

#include <utility>

namespace server {
namespace {

using Json = nlohmann::json;

// Indexed by the value of SeatKind, so both must keep the same order; the names also go into
// stored rooms and messages.
constexpr std::array<std::string_view, 4> kSeatKinds{"person", "open", "computer", "empty"};
constexpr std::array<std::string_view, 3> kStages{"lobby", "playing", "over"};

// The colour is stored as the number of its PawnType, so renumbering that enum would change the
// meaning of rooms already stored.
Json offerToJson(const Offer& offer) {
    return {{"turn", static_cast<int>(offer.turn)},
            {"roll", offer.roll},
            {"pawns", offer.pawns},
            {"chooser", offer.chooser},
            {"dice", offer.dice}};
}

Offer offerFromJson(const Json& j) {
    Offer offer;
    offer.turn = static_cast<PawnType>(j.at("turn").get<int>());
    offer.roll = j.at("roll").get<bool>();
    offer.pawns = j.at("pawns").get<std::vector<int>>();
    offer.chooser = j.at("chooser").get<int>();
    offer.dice = j.at("dice").get<std::vector<int>>();
    return offer;
}

} // namespace

std::string_view seatKindName(SeatKind kind) { return kSeatKinds[static_cast<std::size_t>(kind)]; }

std::optional<SeatKind> seatKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kSeatKinds.size(); ++i)
        if (kSeatKinds[i] == name) return static_cast<SeatKind>(i);
    return std::nullopt;
}

// The index counts along kPlayOrder, the same order as a room's seats, holders and setup lists.
std::optional<std::size_t> seatOfColour(std::string_view colour) {
    for (std::size_t i = 0; i < 4; ++i)
        if (colourName(kPlayOrder[i]) == colour) return i;
    return std::nullopt;
}

std::optional<SeatChoice> seatChoiceFromName(std::string_view name) {
    if (name == "computer-easy") return SeatChoice{SeatKind::Computer, CpuLevel::Easy};
    if (name == "computer-hard") return SeatChoice{SeatKind::Computer, CpuLevel::Hard};
    // Plain "computer" arrives here as one of the seat kinds and keeps the Normal level that
    // SeatChoice starts with.
    const std::optional<SeatKind> kind = seatKindFromName(name);
    if (!kind) return std::nullopt;
    return SeatChoice{*kind};
}

Json roomToJson(const Room& room) {
    // Starting from an explicit array keeps a list without devices as [] instead of null.
    Json devices = Json::array();
    // Whether a device is connected is left out, since no connection outlives the process;
    // roomFromJson sets it to false.
    for (const Device& d : room.devices)
        devices.push_back({{"name", d.name}, {"token", d.token}, {"dropped", d.droppedAt}});
    Json seats = Json::array(), setupSeats = Json::array(), levels = Json::array();
    for (std::size_t i = 0; i < 4; ++i) {
        seats.push_back(seatKindName(room.seats[i]));
        setupSeats.push_back(static_cast<int>(room.setup.seats[i]));
        levels.push_back(static_cast<int>(room.setup.levels[i]));
    }
    const HouseRules& r = room.setup.rules;
    return {{"code", room.code},
            {"stage", kStages[static_cast<std::size_t>(room.stage)]},
            {"seats", seats},
            {"holders", room.holders},
            {"devices", devices},
            {"setup",
             {{"seats", setupSeats},
              {"levels", levels},
              {"rules", r.on},
              {"pawns", room.setup.pawns},
              {"look2", room.setup.look2},
              {"seed", room.setup.seed},
              {"diceSeed", room.setup.diceSeed}}},
            {"turnSeconds", room.turnSeconds},
            {"saved", room.position.saved},
            {"rolls", room.position.rolls},
            {"offer", offerToJson(room.offer)},
            {"restSince", room.restSince},
            {"lastConnected", room.lastConnected},
            {"events", room.events}};
}

std::optional<Room> roomFromJson(const Json& j) {
    // at() throws on a missing key and get() on a wrong type; both end in the catch below, which
    // returns nothing.
    try {
        Room room;
        room.code = j.at("code").get<std::string>();
        const std::string stage = j.at("stage").get<std::string>();
        bool knownStage = false;
        for (std::size_t i = 0; i < kStages.size(); ++i)
            if (kStages[i] == stage) room.stage = static_cast<Room::Stage>(i), knownStage = true;
        // An unknown stage is refused rather than read as Lobby, the default.
        if (!knownStage) return std::nullopt;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::optional<SeatKind> kind = seatKindFromName(j.at("seats").at(i).get<std::string>());
            if (!kind) return std::nullopt;
            room.seats[i] = *kind;
            room.holders[i] = j.at("holders").at(i).get<int>();
            room.setup.seats[i] = static_cast<PlayerState>(j.at("setup").at("seats").at(i).get<int>());
        }
        for (const Json& d : j.at("devices"))
            room.devices.push_back({d.at("name").get<std::string>(), d.at("token").get<std::string>(), false,
                                    d.at("dropped").get<double>()});
        // With two devices, holder 1 passes and holder 2 would point past the list. The size is
        // cast to int so that -1, an unheld seat, compares as smaller and passes.
        for (int holder : room.holders)
            if (holder >= static_cast<int>(room.devices.size())) return std::nullopt;
        const Json& rules = j.at("setup").at("rules");
        // A different number of rules means the flags cannot be matched by position, so the room
        // is refused.
        if (rules.size() != room.setup.rules.on.size()) return std::nullopt;
        for (std::size_t i = 0; i < rules.size(); ++i) room.setup.rules.on[i] = rules.at(i).get<bool>();
        // Rooms kept before computer levels existed play their computers at Normal.
        if (j.at("setup").contains("levels")) {
            for (std::size_t i = 0; i < 4; ++i) {
                const std::optional<CpuLevel> level = levelFromNumber(j.at("setup").at("levels").at(i).get<int>());
                if (!level) return std::nullopt;
                room.setup.levels[i] = *level;
            }
        }
        room.setup.pawns = j.at("setup").at("pawns").get<int>();
        room.setup.look2 = j.at("setup").at("look2").get<bool>();
        room.setup.seed = j.at("setup").at("seed").get<std::uint64_t>();
        room.setup.diceSeed = j.at("setup").at("diceSeed").get<std::string>();
        room.turnSeconds = j.at("turnSeconds").get<int>();
        room.position.saved = j.at("saved").get<std::string>();
        room.position.rolls = j.at("rolls").get<long long>();
        room.offer = offerFromJson(j.at("offer"));
        room.restSince = j.at("restSince").get<double>();
        room.lastConnected = j.at("lastConnected").get<double>();
        room.events = j.at("events").get<std::vector<std::string>>();
        return room;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace server
