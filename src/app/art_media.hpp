#pragma once

/// Installs the game's own art (the art book's sprites and sounds, text from its fonts) as the media the
/// drawing and sound backends use. Call before opening a window, an offscreen picture or the mixer.
void installArtMedia();
