#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/image.hpp"
#include "art/sound.hpp"

namespace art {

/// Every sprite and sound of the game, drawn or synthesised on first use and kept from then on.
/// References it returns stay valid for the book's lifetime.
class ArtBook {
public:
    ArtBook();
    ArtBook(const ArtBook&) = delete;
    ArtBook& operator=(const ArtBook&) = delete;

    /// The process-wide book.
    static ArtBook& shared();

    /// The sprite at `path`; an unknown path gives a magenta and black checker (and one stderr line).
    const Image& sprite(std::string_view path);
    /// The clip named `name`; an unknown name gives an empty clip (and one stderr line).
    const SoundClip& sound(std::string_view name);
    /// Every sprite path of the catalogue, in catalogue order.
    std::vector<std::string> spritePaths() const;

private:
    // Reports a missing resource once per name.
    void reportUnknown(std::string_view kind, std::string_view name);

    std::map<std::string, Image, std::less<>> sprites_;
    std::map<std::string, SoundClip, std::less<>> sounds_;
    std::set<std::string, std::less<>> reported_;
    Image placeholder_;
    SoundClip silent_;
};

} // namespace art
