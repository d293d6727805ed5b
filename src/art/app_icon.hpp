#pragma once

#include "art/image.hpp"

namespace art {

/// The app's home-screen icon at `size` × `size` pixels: the board's four-colour centre turned on its
/// corner with a die on top, on a dark square that fills the whole picture (launchers cut their own
/// shape out of it, so the middle four fifths hold everything that matters).
Image appIcon(int size);

} // namespace art
