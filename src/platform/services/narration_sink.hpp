#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace platform {

/// Hears each sentence that tells a match, besides the board's caption.
using NarrationListener = std::function<void(const std::string&)>;

/// Replaces the listener: `--narrate` prints to standard output, the browser speaks through the page's
/// live region, which screen readers read out. An empty one hears nothing.
void setNarrationListener(NarrationListener listener);
/// A listener that writes each sentence on a line of `out`, or none for a null stream.
void setNarrationStream(std::ostream* out);
void narrate(const std::string& sentence);
/// Whether a listener hears the sentences.
bool narrationHeard();

} // namespace platform
