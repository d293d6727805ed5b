#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/image.hpp"

namespace platform {

/// Mono 16-bit PCM.
struct SoundClip {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

/// Where a drawing or sound backend gets the pictures and clips it shows and plays. The app plugs the
/// game's own art into it; the backends know nothing else about where it comes from.
class Media {
public:
    virtual ~Media() = default;
    /// The picture of a sprite path. References stay valid while the media lives.
    virtual const Image& sprite(std::string_view path) = 0;
    /// The clip of a sound name; an empty clip for a name it does not know.
    virtual const SoundClip& sound(std::string_view name) = 0;
    /// One line of white text, as tall as the font's line at `pixelSize`.
    virtual Image text(std::string_view utf8, int pixelSize, bool bold) = 0;
};

/// Installs the media the backends use; the app does this once before it opens any backend.
void installMedia(Media& media);
/// The installed media. Using a backend before any was installed is a programming fault: it stops.
Media& media();

} // namespace platform
