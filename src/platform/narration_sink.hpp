#pragma once

#include <iosfwd>
#include <string_view>

namespace platform {

/// Where the sentences that tell a match go, besides the board's caption: a text stream when asked
/// (`--narrate` gives standard output), one sentence a line, and in the browser the page's live region,
/// which screen readers speak.
void setNarrationStream(std::ostream* out);
void narrate(std::string_view sentence);

} // namespace platform
