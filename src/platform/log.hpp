#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The debug log: every line is kept in memory so tests can read it, and echoed to stderr when asked.
void logDebug(std::string_view line);
/// A broken scene or a message nobody answers: logged with an "error: " prefix, never thrown.
void logError(std::string_view line);

const std::vector<std::string>& debugLines();
void clearDebugLog();
bool debugLogContains(std::string_view line);
void setDebugEcho(bool echoToStderr);

} // namespace platform
