#pragma once

#include <string>

#include "platform/engine/image.hpp"

namespace platform::sdl {

/// Writes the image as an 8-bit RGBA PNG, replacing the file only once the whole picture is written;
/// false (and an error in the log) when it cannot be.
bool writePng(const Image& image, const std::string& path);

} // namespace platform::sdl
