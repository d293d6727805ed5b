#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The debug log: every line is kept in memory so tests can read it. Warnings and errors are also
/// echoed as they happen, wherever echoProblemsTo says.
void logDebug(std::string_view line);
/// Something the person should know about (a setting ignored, a file that could not be saved), logged
/// as "warning: <subsystem>: <line>".
void logWarning(std::string_view subsystem, std::string_view line);
/// A broken scene or a message nobody answers: logged with an "error: " prefix, never thrown.
void logError(std::string_view line);
/// An error of one subsystem: "error: <subsystem>: <line>".
void logError(std::string_view subsystem, std::string_view line);

const std::vector<std::string>& debugLines();
void clearDebugLog();
bool debugLogContains(std::string_view line);

/// Where warnings and errors are also written, after `prefix`, as they are logged; null (the default,
/// and what tests use) keeps them in memory only.
void echoProblemsTo(std::ostream* out, std::string_view prefix = {});

} // namespace platform
