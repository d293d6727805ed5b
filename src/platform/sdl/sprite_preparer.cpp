/*
 * Gathers the sprite paths of a draw list and asks the media for each, on a thread or in place.
 */
#include "platform/sdl/sprite_preparer.hpp"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/media.hpp"

namespace platform::sdl {

namespace {

void paint(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) media().sprite(path);
}

} // namespace

SpritePreparer::SpritePreparer(const DrawList& items) {
    std::vector<std::string> paths;
    for (const DrawItem& item : items)
        if (item.kind == DrawItem::Kind::Sprite) paths.push_back(item.sprite);
#ifdef __EMSCRIPTEN__
    paint(paths);
#else
    // The thread owns its copy of the paths, so the draw list may go away meanwhile.
    painter_ = std::thread(paint, std::move(paths));
#endif
}

SpritePreparer::~SpritePreparer() {
    if (painter_.joinable()) painter_.join();
}

} // namespace platform::sdl
