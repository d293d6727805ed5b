#include <cstdlib>

#include <gtest/gtest.h>

#include "app/art_media.hpp"

// Leaks inside system libraries that SDL loads (D-Bus, fontconfig, X11, ALSA) are not ours to fix;
// LeakSanitizer reads this list in sanitized builds.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:libX11.so\nleak:libasound.so\n";
}

int main(int argc, char** argv) {
    // Tests never open a window or a sound device, whoever runs them.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    installArtMedia();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
