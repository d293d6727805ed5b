#pragma once

namespace scenes {

/// Gives the board scene being built its looks and seat icons: every part with a second look takes it
/// when that look is chosen, an empty seat's yard and icon plate turn grey, and each seat shows its
/// chosen icon beside its dice.
void addBoardLooks();

} // namespace scenes
