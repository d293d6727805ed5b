#pragma once

#include <iosfwd>

/// The whole `tablorix` command line: the window, headless matches, scene dumps and screenshots.
/// Returns the process exit code: 0 on success, 1 when the work failed, 2 for bad arguments.
int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
