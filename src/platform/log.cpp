/*
 * Collects debug and error lines in one process-wide list, with an optional echo to stderr.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

struct DebugLog {
    std::vector<std::string> lines;
    bool echo = false;
};

// Built on first use, so logging also works from the initialisers of other static objects.
DebugLog& sink() {
    static DebugLog log;
    return log;
}

// Long headless runs would otherwise grow the kept lines without bound.
constexpr std::size_t kKeptLines = 20000;

void append(std::string line) {
    auto& log = sink();
    if (log.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (log.lines.size() >= kKeptLines) log.lines.erase(log.lines.begin(), log.lines.begin() + kKeptLines / 2);
    log.lines.push_back(std::move(line));
}

} // namespace

void logDebug(std::string_view line) { append(std::string(line)); }
void logError(std::string_view line) { append("error: " + std::string(line)); }
const std::vector<std::string>& debugLines() { return sink().lines; }
void clearDebugLog() { sink().lines.clear(); }
void setDebugEcho(bool echoToStderr) { sink().echo = echoToStderr; }

// Matches whole lines, so an error is found only with its "error: " prefix.
bool debugLogContains(std::string_view line) {
    const auto& lines = sink().lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace platform
