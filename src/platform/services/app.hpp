#pragma once

#include <string_view>

namespace platform {

/// Quitting and opening addresses: what the app asks of the operating system.
struct App {
    static void Quit();
    static bool quitRequested();
    static void clearQuit();
    static bool OpenURL(std::string_view url);
};

} // namespace platform
