/*
 * Starts the match server from the command line: it reads the options, proves the room store
 * usable, restores the rooms and serves until SIGTERM or SIGINT. The order matters, since rooms
 * are back before the port opens. The exit code is 0 after a normal stop or a passed check, 2 for
 * a malformed listen address and 1 for a failed store or server.
 */
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "server/headless_client.hpp"
#include "server/room_service.hpp"
#include "server/room_store.hpp"
#include "server/server.hpp"

namespace {

// A signal handler receives only the signal's number, so it finds the server through this pointer.
// It owns nothing: the server is a local of `serve`.
server::Server* running = nullptr;

void stopOnSignal(int) {
    if (running) running->stop();
}

} // namespace

static int serve(int argc, char** argv) {
    CLI::App app{"tablorix-server: the match server for playing Tablorix with friends on their own devices"};
    std::string listen = "127.0.0.1:8765";
    std::string storeFolder = server::FolderRoomStore::defaultFolder().string();
    bool check = false;
    app.add_option("--listen", listen, "HOST:PORT to accept WebSocket connections on")->capture_default_str();
    app.add_option("--store", storeFolder, "folder the rooms are kept in")->capture_default_str();
    app.add_flag("--check", check, "check that the store can be read and written, then exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError; `exit` prints the fitting text and returns
        // 0 for help, nonzero for a real mistake.
        return app.exit(error);
    }
    const auto address = server::parseAddress(listen);
    if (!address) {
        std::cerr << "--listen takes HOST:PORT, not " << listen << '\n';
        return 2;
    }
    server::FolderRoomStore store(storeFolder);
    // Done on every start, not just with --check, so an unusable folder is reported before any
    // device connects.
    if (const std::string failure = store.check(); !failure.empty()) {
        std::cerr << "the room store cannot be used: " << failure << '\n';
        return 1;
    }
    if (check) {
        // Counts the rooms that load; damaged files are left out of the number.
        std::cout << "store " << storeFolder << ": ok, " << store.loadAll().size() << " rooms\n";
        return 0;
    }
    const auto log = [](const std::string& line) {
        std::cout << line << '\n';
        // Output to a pipe or file is buffered in blocks, so without the flush a line could stay
        // unseen for long.
        std::cout.flush();
    };
    server::RoomService service(store, {}, log);
    // Zero of the rooms' clock. `restore(0)` and the function handed to the server must count from
    // the same moment, or waiting times of restored rooms would be measured wrongly.
    const auto started = std::chrono::steady_clock::now();
    service.restore(0);
    server::ServerOptions options;
    options.host = address->first;
    options.port = address->second;
    // Building the server opens the port, so a port already in use ends here with exit code 1.
    try {
        server::Server server(service, options, [started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        });
        // Set before the handlers are installed, so a signal they catch finds the server.
        running = &server;
        std::signal(SIGTERM, stopOnSignal);
        std::signal(SIGINT, stopOnSignal);
        log("listening on " + options.host + ":" + std::to_string(server.port()) + ", rooms in " + storeFolder);
        server.run();
        running = nullptr;
        // Reached once `run` has returned, which is after the goodbyes and the final saving.
        log("stopped, every room saved");
    } catch (const std::exception& error) {
        std::cerr << "the server stopped: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// Whatever escapes start-up ends the server with its reason instead of an abort.
int main(int argc, char** argv) {
    // Covers what `serve` does outside its own try blocks, such as finding the default folder or
    // restoring rooms.
    try {
        return serve(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tablorix-server: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "tablorix-server: stopped by an unknown failure\n";
    }
    return 1;
}
