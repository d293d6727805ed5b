/*
 * Picks the online command in builds that include it, otherwise the ordinary command line; the
 * result becomes the exit code.
 */
#include <iostream>

#include "app/command_line.hpp"
#ifdef TABLORIX_ONLINE
#include "server/online_command.hpp"
#endif

int main(int argc, char** argv) {
#ifdef TABLORIX_ONLINE
    if (server::isOnlineCommand(argc, argv)) return server::runOnlineCommand(argc, argv, std::cout, std::cerr);
#endif
    return runCommandLine(argc, argv, std::cout, std::cerr);
}
