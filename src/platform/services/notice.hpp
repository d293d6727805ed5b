#pragma once

#include <string>

namespace platform {

class Camera;

/// A short message to the person (a page that could not be opened), drawn over everything for a few
/// seconds of app time by the engine's GUI pass. A new notice replaces the one shown.
void showNotice(std::string text);
/// Whether a notice is shown or waits for its first pass.
bool noticeWaiting();

/// Adds the current notice, if one is still due at app time `now` (its time starts at the first pass
/// that draws it), to this frame's GUI labels, near the top of the screen: white text on a dark plate,
/// sized by `camera` (the portrait view without one) at least as large as the match caption and never under 12 px, each
/// line broken to fit the screen.
void drawNotice(double now, const Camera* camera = nullptr);

} // namespace platform
