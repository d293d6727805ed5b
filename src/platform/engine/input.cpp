/*
 * Backend calls only append events to one queue; beginFrame replays them in order into finger,
 * pointer, back and key state, which the getters then read until the next call. The per-frame
 * flags are cleared first, so they show just what this replay brought. Touches also drive the
 * pointer, through the one finger chosen as primary. A touch's end that would hide its beginning
 * goes back into the queue for the next call.
 */
#include "platform/engine/input.hpp"

#include <algorithm>

namespace platform {

void Input::touchDown(int fingerId, Vec2 screen) { queue_.push_back({Kind::TouchDown, fingerId, screen}); }
void Input::touchMove(int fingerId, Vec2 screen) { queue_.push_back({Kind::TouchMove, fingerId, screen}); }
void Input::touchUp(int fingerId, Vec2 screen) { queue_.push_back({Kind::TouchUp, fingerId, screen}); }
void Input::pointerDown(Vec2 screen) { queue_.push_back({Kind::PointerDown, 0, screen}); }
void Input::pointerMove(Vec2 screen) { queue_.push_back({Kind::PointerMove, 0, screen}); }
void Input::pointerUp(Vec2 screen) { queue_.push_back({Kind::PointerUp, 0, screen}); }
void Input::backDown() { queue_.push_back({Kind::BackDown, 0, {}}); }
void Input::backUp() { queue_.push_back({Kind::BackUp, 0, {}}); }
void Input::keyDown(Key key) { queue_.push_back({Kind::KeyDown, static_cast<int>(key), {}}); }

// A further finger landing while another is down leaves pointerWentDown_ false, so the touch list
// has to be searched as well.
bool Input::pressBegan() const {
    return pointerWentDown_ ||
           std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::beginFrame() {
    // Fingers that ended last frame are gone; the rest are stationary until an event says otherwise.
    std::erase_if(fingers_, [](const auto& f) {
        return f.second.phase == TouchPhase::Ended || f.second.phase == TouchPhase::Canceled;
    });
    // Must follow the erase above: resetting the phases first would turn ended fingers stationary
    // and keep them in the map.
    for (auto& [id, f] : fingers_) f.phase = TouchPhase::Stationary;
    pointerWentDown_ = pointerWentUp_ = false;
    backWentDown_ = backWentUp_ = false;
    keysDown_ = 0;

    // A touch that begins and ends between two frames (a quick tap, or a slow frame) still shows as
    // begun in this one; its end, and what follows for that finger, waits for the next frame.
    std::vector<Event> later;
    // Pointer, back and key events also carry a number in `finger`, so this is asked for touch
    // events alone.
    const auto waits = [&later](const Event& e) {
        return std::any_of(later.begin(), later.end(), [&e](const Event& w) { return w.finger == e.finger; });
    };
    for (const Event& e : queue_) {
        const bool touch = e.kind == Kind::TouchDown || e.kind == Kind::TouchMove || e.kind == Kind::TouchUp;
        // Once one event of a finger waits, its later touch events wait behind it, so they are
        // replayed in the order they came.
        if (touch && waits(e)) {
            later.push_back(e);
            continue;
        }
        // With a down and an up of finger 3 in one queue, the down sets Began, the up finds Began
        // and waits, and the next call, having made the finger stationary, sets Ended.
        if (e.kind == Kind::TouchUp)
            if (auto it = fingers_.find(e.finger); it != fingers_.end() && it->second.phase == TouchPhase::Began) {
                later.push_back(e);
                continue;
            }
        switch (e.kind) {
        case Kind::TouchDown: {
            // Read before the insertion below, which makes the map non-empty.
            const bool first = fingers_.empty();
            fingers_[e.finger] = {e.position, TouchPhase::Began, touchOrder_++};
            if (first) {
                primaryFinger_ = e.finger;
                pointerWentDown_ = true;
                ++pressNumber_;
                pointerHeld_ = true;
                pointerPosition_ = e.position;
            }
            break;
        }
        case Kind::TouchMove:
            if (auto it = fingers_.find(e.finger); it != fingers_.end()) {
                it->second.position = e.position;
                // Began outlasts a move in the same frame; otherwise the game would miss the
                // start, and the check that holds back an early up would not see it.
                if (it->second.phase != TouchPhase::Began) it->second.phase = TouchPhase::Moved;
                if (e.finger == primaryFinger_) pointerPosition_ = e.position;
            }
            break;
        case Kind::TouchUp:
            if (auto it = fingers_.find(e.finger); it != fingers_.end()) {
                it->second.position = e.position;
                // The finger stays in the map so that touches_ reports its end in this frame; the
                // next beginFrame removes it.
                it->second.phase = TouchPhase::Ended;
                if (e.finger == primaryFinger_) {
                    pointerPosition_ = e.position;
                    pointerWentUp_ = true;
                    pointerHeld_ = false;
                    // Lets mouse moves steer the pointer again. Other fingers still down do not
                    // take over as primary.
                    primaryFinger_ = -1;
                }
            }
            break;
        case Kind::PointerDown:
            pointerWentDown_ = true;
            ++pressNumber_;
            pointerHeld_ = mouseHeld_ = true;
            pointerPosition_ = e.position;
            break;
        case Kind::PointerMove:
            // While a primary finger is down, mouse moves leave the pointer with that finger.
            if (primaryFinger_ < 0) pointerPosition_ = e.position;
            break;
        case Kind::PointerUp:
            pointerWentUp_ = true;
            pointerHeld_ = mouseHeld_ = false;
            pointerPosition_ = e.position;
            break;
        case Kind::BackDown: backWentDown_ = true; break;
        case Kind::BackUp: backWentUp_ = true; break;
        // Each key has its own bit, so several keys in one frame add up: Tab, value 2, sets bit 4
        // beside whatever is already there.
        case Kind::KeyDown: keysDown_ |= bitOf(static_cast<Key>(e.finger)); break;
        }
    }
    queue_.assign(later.begin(), later.end()); // keeps the buffer for the next frame
    // Both back flags are cleared before the catcher runs. At that point touches_ still holds the
    // previous frame's list, as it is rebuilt below.
    if (backWentUp_ && backCatcher_) {
        backWentDown_ = backWentUp_ = false;
        const auto catcher = backCatcher_; // it may clear itself
        catcher();
    }

    // The map runs by finger id, so the touches are sorted by the order in which they began: if
    // finger 5 landed before finger 2, index 0 is finger 5.
    std::vector<std::pair<long long, Touch>> ordered;
    for (const auto& [id, f] : fingers_) ordered.push_back({f.order, Touch{id, f.phase, f.position}});
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    touches_.clear();
    for (auto& [order, touch] : ordered) touches_.push_back(touch);
}

} // namespace platform
