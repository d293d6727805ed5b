#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/vec.hpp"

namespace platform {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// The keys the game answers besides the back key. Shift+Tab arrives as its own key, `BackTab`.
enum class Key : int { Space, Enter, Tab, BackTab, Up, Down, Left, Right, Digit1, Digit2 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; // screen pixels, origin bottom-left
};

/// Input as the game sees it: a snapshot taken at the start of each frame from the events the backend
/// queued since the last one. The primary pointer follows the mouse, or the first touch on a touch screen.
class Input {
public:
    // Events, queued by a backend or the test harness.
    void touchDown(int fingerId, Vec2 screen);
    void touchMove(int fingerId, Vec2 screen);
    void touchUp(int fingerId, Vec2 screen);
    void pointerDown(Vec2 screen);
    void pointerMove(Vec2 screen);
    void pointerUp(Vec2 screen);
    void backDown();
    void backUp();
    /// A key pressed (auto-repeats are not passed on).
    void keyDown(Key key);

    /// Turns the queued events into this frame's state.
    void beginFrame();

    /// While set, a released back key goes to `catcher` alone: in that frame the game sees no back key.
    /// For what lies over the whole game, such as a full-screen advert.
    void setBackCatcher(std::function<void()> catcher) { backCatcher_ = std::move(catcher); }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    bool pointerWentDown() const { return pointerWentDown_; }
    /// Whether a press begins in this frame: the pointer going down or any finger touching.
    bool pressBegan() const;
    bool pointerWentUp() const { return pointerWentUp_; }
    bool pointerHeld() const { return pointerHeld_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool backWentDown() const { return backWentDown_; }
    bool backWentUp() const { return backWentUp_; }
    bool keyWentDown(Key key) const { return (keysDown_ & bitOf(key)) != 0; }
    bool anyKeyWentDown() const { return keysDown_ != 0; }
    /// How many presses (touch or mouse) have begun so far; the current press, once it has begun, is this number.
    long long pressNumber() const { return pressNumber_; }

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, PointerDown, PointerMove, PointerUp, BackDown, BackUp, KeyDown };
    struct Event {
        Kind kind;
        int finger; // the key, for a key event
        Vec2 position;
    };
    static unsigned bitOf(Key key) { return 1u << static_cast<int>(key); }
    struct Finger {
        Vec2 position;
        TouchPhase phase;
        long long order;
    };

    std::vector<Event> queue_;
    std::map<int, Finger> fingers_;
    long long touchOrder_ = 0;
    int primaryFinger_ = -1;
    std::vector<Touch> touches_;
    bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false;
    bool mouseHeld_ = false;
    Vec2 pointerPosition_;
    bool backWentDown_ = false, backWentUp_ = false;
    unsigned keysDown_ = 0;
    long long pressNumber_ = 0;
    std::function<void()> backCatcher_;
};

} // namespace platform
