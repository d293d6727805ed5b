#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct ClientOptions {
    std::string host = "127.0.0.1";
    unsigned short port = 8765;
    bool create = false;
    std::string room;               // the code to join, when not creating
    std::vector<std::string> seats; // creating: four seat kinds; joining: the colours to take
    std::string name;               // the device's name; empty: the server's default
    std::string rules;              // creating: a rule list as --rules takes it
    int pawns = 4;
    int timer = 0;
    std::uint64_t seed = 1;                           // the choices among offered acts
    std::optional<std::string> eventsPath;            // every event, one JSON object a line
    std::function<void(const std::string&)> roomMade; // told the code of the room it created
    int reconnects = 20;                              // attempts after a lost connection
    double reconnectPause = 0.1;                      // seconds between them
    /// Other addresses to try after losing the connection (host:port), in turn with the first.
    std::vector<std::pair<std::string, unsigned short>> fallbacks;
};

struct ClientResult {
    bool finished = false;
    long long events = 0;
    long long acts = 0;
    std::string failure;
};

/// A device playing through a match server as a person would: it takes its seats, and whenever the
/// match waits on one of them it picks one of the offered acts at random and sends it. A lost connection
/// is taken up again with the device's token, from the last event it has. Returns when the match ends.
ClientResult runClient(const ClientOptions& options);

/// Parses "HOST:PORT".
std::optional<std::pair<std::string, unsigned short>> parseAddress(const std::string& text);

} // namespace server
