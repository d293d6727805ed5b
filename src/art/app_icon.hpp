#pragma once

#include "art/image.hpp"

namespace art {

/// The shapes an app icon comes in.
enum class IconShape {
    /// A dark square that fills the whole picture: launchers cut their own shape out of it, so the middle
    /// four fifths hold everything that matters (a web manifest's `maskable` icon).
    Maskable,
    /// A rounded dark square with clear corners and the picture drawn larger, for places that show the
    /// icon as it is (a manifest's `any` icon).
    Rounded,
};

/// The app's home-screen icon at `size` × `size` pixels: the board's four-colour centre turned on its
/// corner with a die on top, on a dark ground.
Image appIcon(int size, IconShape shape = IconShape::Maskable);

} // namespace art
