/*
 * Turns an image's packed pixels into PNG bytes with libpng's simplified API and hands them to the
 * file store in a single call.
 */
#include "platform/sdl/png_writer.hpp"

#include <png.h>

#include <vector>

#include "platform/services/file_store.hpp"
#include "platform/services/log.hpp"

namespace platform::sdl {

bool writePng(const Image& image, const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // libpng reads the bytes in red, green, blue, alpha order, so each 32-bit pixel is split into
    // four: pixel 3 fills bytes 12 to 15.
    std::vector<png_byte> rows(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rows[i * 4 + 0] = static_cast<png_byte>(redOf(p));
        rows[i * 4 + 1] = static_cast<png_byte>(greenOf(p));
        rows[i * 4 + 2] = static_cast<png_byte>(blueOf(p));
        rows[i * 4 + 3] = static_cast<png_byte>(alphaOf(p));
    }
    // Encoded in memory first, so the file is only ever replaced by a whole picture.
    png_alloc_size_t size = 0;
    std::vector<char> encoded;
    // This first call only measures: it sets `size` to the bytes the picture needs, so the buffer
    // can be sized before the second call fills it. A failure of either leaves `size` at 0, the
    // one error test below.
    if (png_image_write_get_memory_size(png, size, 0, rows.data(), 0, nullptr) != 0) {
        encoded.resize(size);
        if (png_image_write_to_memory(&png, encoded.data(), &size, 0, rows.data(), 0, nullptr) == 0) size = 0;
    }
    if (size == 0) {
        logError("png", "cannot encode " + path + ": " + png.message);
        return false;
    }
    if (const auto failure = writeFileDurably(path, {encoded.data(), size})) {
        logError("png", "cannot write " + path + ": " + failure->detail);
        return false;
    }
    return true;
}

} // namespace platform::sdl
