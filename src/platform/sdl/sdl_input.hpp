#pragma once

#include <SDL.h>

#include <map>

#include "platform/engine/input.hpp"
#include "platform/engine/vec.hpp"
#include "platform/sdl/viewport.hpp"

namespace platform::sdl {

/// How window coordinates reach the game's screen pixels: window coordinates scale to output pixels
/// (they differ on high-density screens), then become viewport pixels with the origin bottom-left.
struct PointerMapping {
    SDL_Point windowSize{1, 1};
    SDL_Point drawableSize{1, 1};
    Viewport viewport;

    /// A point in window coordinates.
    Vec2 fromWindow(float x, float y) const;
    /// A point as a fraction of the window (0 to 1 each way, what finger events carry).
    Vec2 fromNormalized(float x, float y) const;

private:
    Vec2 fromDrawable(float x, float y) const;
};

/// Turns SDL's mouse, finger and key events into the engine's input events. The mouse is the primary
/// pointer; fingers are touches (the engine makes the first one the primary pointer); Escape and the
/// platform back key are the back key. Mouse events SDL makes up from touches are dropped, since the
/// touches themselves already arrive.
class InputFeeder {
public:
    /// Queues what `event` means for the game; false when it is not an input event.
    bool feed(const SDL_Event& event, const PointerMapping& mapping, Input& input);

private:
    int fingerSlot(SDL_FingerID finger);

    std::map<SDL_FingerID, int> fingers_; // SDL's finger ids can be huge; the game gets small ones
};

} // namespace platform::sdl
