#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/room_service.hpp"

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    unsigned short port = 8765; // 0: any free port
    double tickSeconds = 0.25;  // how often timers are looked at
    int messagesPerSecond = 20;
    std::size_t maxMessageBytes = 4096;
};

/// The WebSocket front of a RoomService on one thread: every connection's messages go to the service in
/// the order they arrive, its answers go out to the connections they name.
class Server {
public:
    /// `now` is the clock the rooms' timers follow, in seconds.
    Server(RoomService& service, const ServerOptions& options, std::function<double()> now);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// The port it listens on (the one chosen when 0 was asked for).
    unsigned short port() const;
    /// Serves until `stop`; then tells every device to reconnect elsewhere and returns.
    void run();
    /// Safe from any thread and from a signal handler's thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
