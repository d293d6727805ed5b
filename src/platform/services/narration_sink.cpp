/*
 * Passes each sentence to one process-wide listener, which a later set replaces and an empty
 * function switches off.
 */
#include "platform/services/narration_sink.hpp"

#include <ostream>
#include <utility>

namespace platform {
namespace {

NarrationListener& listener() {
    static NarrationListener heard;
    return heard;
}

} // namespace

void setNarrationListener(NarrationListener heard) { listener() = std::move(heard); }

void setNarrationStream(std::ostream* out) {
    if (!out) return setNarrationListener(nullptr);
    // Captures the bare pointer, so the stream must outlive this listener.
    setNarrationListener([out](const std::string& sentence) { *out << sentence << std::endl; });
}

void narrate(const std::string& sentence) {
    // Calling an empty std::function would throw, hence the test.
    if (const NarrationListener& heard = listener()) heard(sentence);
}

bool narrationHeard() { return static_cast<bool>(listener()); }

} // namespace platform
