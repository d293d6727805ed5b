/*
 * Plays a match over a blocking WebSocket, one JSON message at a time. An outer loop opens a
 * connection and introduces the device; an inner loop answers messages until the match is over or
 * the connection ends. What must outlive a connection is kept outside both loops, so a new
 * connection can resume with the room, token and event count of the last. Lost connections are
 * retried, moving on through the addresses, until the allowed number of failures is passed.
 */
#include "server/headless_client.hpp"

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/services/random.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr int kQuietSeconds = 30;

// Made afresh for each attempt, so nothing of a broken stream is carried over. `io` has to be
// declared before `ws`, which is built on it and must be destroyed first.
struct Connection {
    asio::io_context io;
    websocket::stream<tcp::socket> ws{io};

    void open(const std::string& host, unsigned short port) {
        tcp::resolver resolver(io);
        asio::connect(ws.next_layer(), resolver.resolve(host, std::to_string(port)));
        // Sends small messages at once instead of holding them back to be merged.
        ws.next_layer().set_option(tcp::no_delay(true));
        // A server that says nothing for this long has stopped serving the match: the read fails.
        const timeval wait{kQuietSeconds, 0};
        setsockopt(ws.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ws.handshake(host, "/");
    }
    void send(const Json& message) {
        ws.text(true);
        ws.write(asio::buffer(message.dump()));
    }
    // Returns one complete message, even if it came in several frames.
    std::string receive() {
        beast::flat_buffer buffer;
        ws.read(buffer);
        return beast::buffers_to_string(buffer.data());
    }
};

/// What the device remembers across connections.
struct DeviceState {
    std::string room, token;
    int device = -1;
    std::vector<std::string> colours; // the seats it holds
    long long seen = 0;               // events written
    bool started = false, over = false;
};

} // namespace

std::optional<std::pair<std::string, unsigned short>> parseAddress(const std::string& text) {
    // The last colon divides host from port, so the host part may itself hold colons; one at the
    // very start means there is no host.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    try {
        std::size_t used = 0;
        const int port = std::stoi(text.substr(colon + 1), &used);
        // `used` is how many characters stoi read: "80x" stops after 2 of 3 and is refused. The
        // range is checked before the cast, which would otherwise wrap a large number into a
        // valid-looking port. A port that is missing, not a number or too large for an int makes
        // stoi throw, which also gives nullopt.
        if (used != text.size() - colon - 1 || port < 1 || port > 65535) return std::nullopt;
        return std::make_pair(text.substr(0, colon), static_cast<unsigned short>(port));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

ClientResult runClient(const ClientOptions& options) {
    ClientResult result;
    std::ofstream events;
    if (options.eventsPath) {
        events.open(*options.eventsPath, std::ios::trunc);
        if (!events) {
            result.failure = "cannot write the events file " + *options.eventsPath;
            return result;
        }
    }
    platform::Random random;
    // Seeded once for the whole run, so a reconnection carries on the sequence of choices and
    // doesn't restart it.
    random.seed(options.seed);
    DeviceState state;
    std::vector<std::pair<std::string, unsigned short>> addresses{{options.host, options.port}};
    addresses.insert(addresses.end(), options.fallbacks.begin(), options.fallbacks.end());
    int failures = 0;
    std::size_t addressIndex = 0;

    while (!state.over) {
        Connection c;
        try {
            // The index only grows and the remainder wraps it: with three addresses, index 3 is
            // the first one again.
            const auto& [host, port] = addresses[addressIndex % addresses.size()];
            c.open(host, port);
            // A connection lost before "joined" arrived leaves the token empty, so the next
            // attempt creates or joins anew. With a token, `seen` tells the server how many events
            // this device already has.
            if (!state.token.empty())
                c.send({{"t", "resume"}, {"room", state.room}, {"token", state.token}, {"seen", state.seen}});
            else if (options.create) {
                Json create{
                    {"t", "create"}, {"seats", options.seats}, {"pawns", options.pawns}, {"timer", options.timer}};
                if (!options.rules.empty()) create["rules"] = options.rules;
                if (!options.name.empty()) create["name"] = options.name;
                c.send(create);
            } else {
                Json join{{"t", "join"}, {"room", options.room}};
                if (!options.name.empty()) join["name"] = options.name;
                c.send(join);
            }
            while (!state.over) {
                // Ordered, so that an event is written back with its keys in the order the server wrote them.
                const OrderedJson m = OrderedJson::parse(c.receive(), nullptr, false);
                // Text that is not valid JSON is parsed to a discarded value and skipped here too.
                if (!m.is_object()) continue;
                const std::string type = m.value("t", "");
                if (type == "error") {
                    // An act may cross a move the computer made for a seat that waited too long; the next
                    // await says what is on offer then. Before joining, an error ends the run.
                    if (state.device < 0) {
                        result.failure = m.value("reason", "");
                        return result;
                    }
                } else if (type == "bye") {
                    // Leaves only the inner loop; unless the match is over, the outer one connects
                    // again.
                    break;
                } else if (type == "joined") {
                    // Has to be read before the token is stored below. A later "joined", after a
                    // resume, then neither announces the room nor takes the seats a second time.
                    const bool first = state.token.empty();
                    state.room = m["room"];
                    state.token = m["token"];
                    state.device = m["device"];
                    if (first && options.create && options.roomMade) options.roomMade(state.room);
                    if (first && !options.create)
                        for (const std::string& colour : options.seats) c.send({{"t", "take"}, {"seat", colour}});
                } else if (type == "room") {
                    // Built again from each "room" message, so the list follows the server's
                    // latest word on who holds which seat.
                    state.colours.clear();
                    bool allTaken = true;
                    for (const OrderedJson& seat : m["seats"]) {
                        if (seat["device"] == state.device) state.colours.push_back(seat["colour"]);
                        // An open seat with device -1 is still waiting for someone. If no seat is
                        // open, `allTaken` stays true and the creator starts the match at once.
                        if (seat["kind"] == "open" && seat["device"] == -1) allTaken = false;
                    }
                    if (m["stage"] == "over") state.over = true;
                    // `started` outlives the connection, so "start" is sent once in a run however
                    // many "room" messages show the lobby.
                    if (m["stage"] == "lobby" && options.create && allTaken && !state.started) {
                        state.started = true;
                        c.send({{"t", "start"}});
                    }
                } else if (type == "event") {
                    // `seen` is also the number of the next event, counting from 0: after events 0
                    // to 4 it is 5, and a repeated event 3 is passed over. This keeps the file
                    // free of duplicates after a resume.
                    if (m["n"].get<long long>() != state.seen) continue; // already written
                    if (events) events << m["event"].dump() << '\n';
                    ++state.seen;
                } else if (type == "await") {
                    const std::string colour = m["colour"];
                    // The match is waiting for a seat that another device or the computer plays.
                    if (std::find(state.colours.begin(), state.colours.end(), colour) == state.colours.end()) continue;
                    Json act;
                    if (m["roll"].get<bool>()) {
                        act = {{"t", "roll"}};
                    } else {
                        // A chooser of 0 or more means a die is to be picked from "dice"; a
                        // negative one means a pawn from "pawns".
                        const bool chooser = m["chooser"].get<int>() >= 0;
                        const OrderedJson& choices = chooser ? m["dice"] : m["pawns"];
                        if (choices.empty()) continue;
                        const int pick =
                            choices[static_cast<std::size_t>(random.range(0, static_cast<int>(choices.size())))];
                        act = {{"t", chooser ? "die" : "pawn"}, {chooser ? "die" : "pawn", pick}};
                    }
                    c.send(act);
                    ++result.acts;
                }
            }
        } catch (const boost::system::system_error& error) {
            if (state.over) break;
            // These two codes end the run at once, whatever attempts are left.
            if (error.code() == asio::error::would_block || error.code() == asio::error::timed_out) {
                result.failure = "the server said nothing for " + std::to_string(kQuietSeconds) + " s";
                return result;
            }
            // Failures add up over the whole run and are not reset by a good connection. With 20
            // reconnects the 21st failure ends the run; with 0 the first does.
            if (++failures > options.reconnects) {
                result.failure = error.what();
                return result;
            }
            ++addressIndex;
            std::this_thread::sleep_for(std::chrono::duration<double>(options.reconnectPause));
        } catch (const std::exception& error) {
            if (state.over) break;
            if (++failures > options.reconnects) {
                result.failure = error.what();
                return result;
            }
            ++addressIndex;
            std::this_thread::sleep_for(std::chrono::duration<double>(options.reconnectPause));
        }
    }
    // Pushes out buffered text first, so that a write error such as a full disk shows in the
    // stream's state below.
    events.flush();
    // The path is tested as well because a stream that was never opened fails on its first write,
    // which is no error when no file was asked for.
    if (options.eventsPath && !events) result.failure = "could not write the events file " + *options.eventsPath;
    result.finished = state.over;
    result.events = state.seen;
    return result;
}

} // namespace server
