#pragma once

#include <thread>

#include "platform/engine/draw_list.hpp"

namespace platform::sdl {

/// Paints the pictures of a draw list on another thread (the media keeps what it paints), so that a
/// first frame finds them made while the window was opening. Nothing else may use the media until it
/// is gone: its end waits for the painting. In the browser, with no threads, it paints at once.
class SpritePreparer {
public:
    explicit SpritePreparer(const DrawList& items);
    ~SpritePreparer();
    SpritePreparer(const SpritePreparer&) = delete;
    SpritePreparer& operator=(const SpritePreparer&) = delete;

private:
    std::thread painter_;
};

} // namespace platform::sdl
