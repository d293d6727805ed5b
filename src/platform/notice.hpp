#pragma once

#include <string>

namespace platform {

/// A short message to the person (a page that could not be opened), drawn over everything for a few
/// seconds of app time by the engine's GUI pass. A new notice replaces the one shown.
void showNotice(std::string text);

/// Adds the current notice, if one is still due at app time `now` (its time starts at the first pass
/// that draws it), to this frame's GUI labels, near the top of the screen and legible on any
/// background (white text with a dark edge).
void drawNotice(double now);

} // namespace platform
