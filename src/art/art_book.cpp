#include "art/art_book.hpp"

#include <algorithm>

#include "art/catalogue.hpp"
#include "platform/services/log.hpp"

namespace art {

namespace {

// Eight squares a side; the parity of column plus row picks the colour, so pixel (0, 0) is magenta
// and (8, 0) black.
Image checker() {
    constexpr int kSize = 64, kSquare = 8;
    Image img = Image::blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.pixel(x, y) = ((x / kSquare + y / kSquare) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
    return img;
}

} // namespace

ArtBook::ArtBook() : placeholder_(checker()) {}

ArtBook& ArtBook::shared() {
    static ArtBook book;
    return book;
}

const Image& ArtBook::sprite(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    const SpriteTable& table = spriteTable();
    const auto entry =
        std::find_if(table.begin(), table.end(), [path](const SpriteEntry& e) { return e.path == path; });
    if (entry == table.end()) {
        reportUnknown("sprite", path);
        return placeholder_;
    }
    // std::map does not move its elements when it grows, so references handed out before stay
    // valid after this insertion.
    return sprites_.emplace(entry->path, entry->build()).first->second;
}

const SoundClip& ArtBook::sound(std::string_view name) {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
    const auto& names = soundNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        reportUnknown("sound", name);
        return silent_;
    }
    return sounds_.emplace(std::string(name), synthesise(name)).first->second;
}

std::vector<std::string> ArtBook::spritePaths() const {
    std::vector<std::string> paths;
    for (const SpriteEntry& e : spriteTable()) paths.push_back(e.path);
    return paths;
}

void ArtBook::reportUnknown(std::string_view kind, std::string_view name) {
    // emplace reports false for a name already in the set, which keeps a sprite asked for every
    // frame from flooding the log.
    if (!reported_.emplace(name).second) return;
    platform::logError("art", "unknown " + std::string(kind) + " \"" + std::string(name) + "\"");
}

} // namespace art
