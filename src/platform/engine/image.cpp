/*
 * Creates single-colour pictures; the sides are widened before multiplying, so large sizes do not
 * overflow int.
 */
#include "platform/engine/image.hpp"

namespace platform {

Image Image::blank(int width, int height, std::uint32_t fill) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return image;
}

} // namespace platform
