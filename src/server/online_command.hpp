#pragma once

#include <iosfwd>

namespace server {

/// Whether the command line asks to play through a match server (--join) or to check fair dice
/// (--verify-dice).
bool isOnlineCommand(int argc, char** argv);
/// Runs it: `tablorix --headless --join HOST:PORT (--room CODE | --create) --seats ... [--events FILE]`
/// or `tablorix --verify-dice EVENTS`.
int runOnlineCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace server
