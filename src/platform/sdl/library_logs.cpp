#include "platform/sdl/library_logs.hpp"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "platform/services/log.hpp"

namespace platform::sdl {
namespace {

void sdlLine(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority >= SDL_LOG_PRIORITY_WARN) logWarning("sdl", message);
    else logDebug(std::string("sdl: ") + message);
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA's error handler, as libasound declares it; SDL loads libasound itself when it opens sound.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

__attribute__((format(printf, 5, 6))) void alsaLine(const char*, int, const char* function, int, const char* format,
                                                    ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    logDebug(std::string("alsa: ") + (function ? function : "") + ": " + text);
}

/// Loads libasound (kept loaded for the life of the process, so the handler outlives SDL's own use of it)
/// and hands it our handler; without libasound there is nothing to quieten.
void routeAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(alsaLine);
}
#else
void routeAlsa() {}
#endif

} // namespace

void routeLibraryLogs() {
    static const bool routed = [] {
        SDL_LogSetOutputFunction(sdlLine, nullptr);
        routeAlsa();
        return true;
    }();
    (void)routed;
}

} // namespace platform::sdl
