#include "platform/sdl/png_writer.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::sdl {

bool writePng(const Image& image, const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rows(image.pixels.size() * 4);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rows[i * 4 + 0] = static_cast<png_byte>(redOf(p));
        rows[i * 4 + 1] = static_cast<png_byte>(greenOf(p));
        rows[i * 4 + 2] = static_cast<png_byte>(blueOf(p));
        rows[i * 4 + 3] = static_cast<png_byte>(alphaOf(p));
    }
    if (png_image_write_to_stdio(&png, file.get(), 0, rows.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), png.message);
        return false;
    }
    return true;
}

} // namespace platform::sdl
