/*
 * Each log call builds its full text and hands it to append, which echoes problems to an optional
 * stream and stores the line in one process-wide list that the queries read.
 */
#include "platform/services/log.hpp"

#include <algorithm>
#include <ostream>

namespace platform {
namespace {

struct DebugLog {
    std::vector<std::string> lines;
    std::ostream* echo = nullptr;
    std::string prefix;
};

DebugLog& sink() {
    static DebugLog log;
    return log;
}

// Long headless runs would otherwise grow the kept lines without bound.
constexpr std::size_t kKeptLines = 20000;

void append(std::string line, bool problem) {
    auto& log = sink();
    if (problem && log.echo) *log.echo << log.prefix << line << std::endl;
    // The 20001st line finds 20000 kept, drops the oldest 10000 and leaves 10001; cutting half at
    // once keeps the costly shift of the vector rare.
    if (log.lines.size() >= kKeptLines) log.lines.erase(log.lines.begin(), log.lines.begin() + kKeptLines / 2);
    log.lines.push_back(std::move(line));
}

std::string tagged(std::string_view level, std::string_view subsystem, std::string_view line) {
    return std::string(level) + ": " + std::string(subsystem) + ": " + std::string(line);
}

} // namespace

void logDebug(std::string_view line) { append(std::string(line), false); }
void logWarning(std::string_view subsystem, std::string_view line) { append(tagged("warning", subsystem, line), true); }
void logError(std::string_view line) { append("error: " + std::string(line), true); }
void logError(std::string_view subsystem, std::string_view line) { append(tagged("error", subsystem, line), true); }
const std::vector<std::string>& debugLines() { return sink().lines; }
void clearDebugLog() { sink().lines.clear(); }

void echoProblemsTo(std::ostream* out, std::string_view prefix) {
    // The stream is not owned and must outlive its use here; the prefix is copied.
    sink().echo = out;
    sink().prefix = prefix;
}

bool debugLogContains(std::string_view line) {
    const auto& lines = sink().lines;
    // Matches a whole stored line, tags included, not a part of one.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace platform
