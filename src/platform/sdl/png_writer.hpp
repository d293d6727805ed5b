#pragma once

#include <string>

#include "platform/image.hpp"

namespace platform::sdl {

/// Writes the image as an 8-bit RGBA PNG; false (and a line on stderr) when the file can't be written.
bool writePng(const Image& image, const std::string& path);

} // namespace platform::sdl
