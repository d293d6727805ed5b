#pragma once

#include <string_view>

namespace platform {

/// Where the sentences that tell a match go, besides the board's caption: standard output when asked
/// (`--narrate`), and in the browser the page's live region, which screen readers speak.
void setNarrationOnStdout(bool on);
void narrate(std::string_view sentence);

} // namespace platform
