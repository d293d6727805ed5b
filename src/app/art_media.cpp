/*
 * Adapts the shared art book and the glyph renderer to the platform's media interface, answering
 * each request from one or the other.
 */
#include "app/art_media.hpp"

#include "art/art_book.hpp"
#include "art/glyphs.hpp"
#include "platform/engine/media.hpp"

namespace {

class ArtMedia : public platform::Media {
public:
    const platform::Image& sprite(std::string_view path) override { return art::ArtBook::shared().sprite(path); }
    const platform::SoundClip& sound(std::string_view name) override { return art::ArtBook::shared().sound(name); }
    platform::Image text(std::string_view utf8, int pixelSize, bool bold) override {
        return art::renderText(utf8, {bold ? art::Face::Bold : art::Face::Regular, pixelSize, 0xffffffffu});
    }
};

} // namespace

void installArtMedia() {
    // Static so that the installed object outlives this call; a repeated call installs the same
    // one again.
    static ArtMedia media;
    platform::installMedia(media);
}
