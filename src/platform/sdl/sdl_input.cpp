/*
 * Translates SDL events into calls on the engine's input, with positions turned into viewport
 * pixels counted from the bottom left. `feed` sorts events by kind and asks the mapping for the
 * position, and touches also get a small slot number that lasts from the first event of a finger
 * until it lifts. Its result says whether the event was recognised, not whether something was
 * passed on: key repeats return true and are dropped.
 */
#include "platform/sdl/sdl_input.hpp"

#include <algorithm>
#include <optional>

namespace platform::sdl {

namespace {

bool isBackKey(const SDL_KeyboardEvent& key) { return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK; }

/// The game's key for an SDL key, if the game answers it.
std::optional<Key> gameKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    // Shift is read from the key event's own modifiers, so Shift+Tab arrives as a separate key and
    // not as Tab with a flag.
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_1:
    case SDLK_KP_1: return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Digit2;
    default: return std::nullopt;
    }
}

} // namespace

Vec2 PointerMapping::fromWindow(float x, float y) const {
    // The max keeps a window reported as 0 wide from dividing by zero.
    const float sx = static_cast<float>(drawableSize.x) / static_cast<float>(std::max(windowSize.x, 1));
    const float sy = static_cast<float>(drawableSize.y) / static_cast<float>(std::max(windowSize.y, 1));
    return fromDrawable(x * sx, y * sy);
}

Vec2 PointerMapping::fromNormalized(float x, float y) const {
    return fromDrawable(x * static_cast<float>(drawableSize.x), y * static_cast<float>(drawableSize.y));
}

Vec2 PointerMapping::fromDrawable(float x, float y) const {
    // Takes off the viewport's left edge and measures y up from its bottom edge. With a viewport
    // at y 100 and 1400 high, output point (200, 400) becomes (200, 1100). Points in the bars fall
    // outside the viewport's range and are not clamped.
    return {x - static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.h) - y};
}

// Gives a new finger the lowest slot no held finger has. If slots 0 and 1 are held and the first
// finger lifts, the next one to land gets 0 while the other keeps 1.
int InputFeeder::fingerSlot(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    int slot = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
    fingers_.emplace(finger, slot);
    return slot;
}

bool InputFeeder::feed(const SDL_Event& event, const PointerMapping& mapping, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
        const Vec2 p = mapping.fromWindow(static_cast<float>(b.x), static_cast<float>(b.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(p);
        else input.pointerUp(p);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        input.pointerMove(mapping.fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        const Vec2 p = mapping.fromNormalized(f.x, f.y);
        const int slot = fingerSlot(f.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            input.touchDown(slot, p);
        } else if (event.type == SDL_FINGERMOTION) {
            input.touchMove(slot, p);
        } else {
            input.touchUp(slot, p);
            // The slot is freed only after `touchUp` has used it. Without the erase, slot numbers
            // would climb with each new finger id.
            fingers_.erase(f.fingerId);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!isBackKey(event.key)) {
            const auto key = gameKey(event.key.keysym);
            if (!key) return false;
            // Repeats of a held key are swallowed, and so is the release: the game hears only of
            // the first press. The back key below reports both press and release.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) input.keyDown(*key);
            return true;
        }
        if (event.type == SDL_KEYUP) input.backUp();
        else if (event.key.repeat == 0) input.backDown();
        return true;
    default: return false;
    }
}

} // namespace platform::sdl
