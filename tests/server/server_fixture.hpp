#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/headless_client.hpp"
#include "server/room_service.hpp"
#include "server/room_store.hpp"
#include "server/server.hpp"

/// An embedded server on a free loopback port, serving on a thread of its own, its rooms in a temporary
/// folder. Its clock runs `speed` times faster than the wall clock, so waits of a minute pass in moments.
class RunningServer {
public:
    explicit RunningServer(const std::filesystem::path& folder, server::Timings timings = {}, double speed = 1)
        : store_(folder), service_(store_, timings, [](const std::string&) {}),
          server_(service_, options(), [this, speed] {
              return speed * std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
          }) {
        service_.restore(0);
        thread_ = std::thread([this] { server_.run(); });
    }
    ~RunningServer() { stop(); }
    unsigned short port() const { return server_.port(); }
    /// Read only once the server has stopped or while no client plays.
    server::RoomService& service() { return service_; }
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

private:
    static server::ServerOptions options() {
        server::ServerOptions o;
        o.port = 0;
        o.tickSeconds = 0.02;
        return o;
    }
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    server::FolderRoomStore store_;
    server::RoomService service_;
    server::Server server_;
    std::thread thread_;
};

/// A temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tablorix_server_XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};
