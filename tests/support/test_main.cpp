#include <cstdlib>

#include <gtest/gtest.h>

#include "app/art_media.hpp"

int main(int argc, char** argv) {
    // Tests never open a window or a sound device, whoever runs them.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    installArtMedia();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
