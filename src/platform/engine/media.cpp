/*
 * Keeps a single pointer to the app's media, which it does not own, so the installed object must
 * outlive every use through media().
 */
#include "platform/engine/media.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Media* installed = nullptr;
} // namespace

void installMedia(Media& media) { installed = &media; }

Media& media() {
    if (installed == nullptr) {
        std::fputs("error: a backend asked for pictures or sounds before the app installed its media\n", stderr);
        std::abort();
    }
    return *installed;
}

} // namespace platform
