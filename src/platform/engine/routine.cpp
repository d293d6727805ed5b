/*
 * Both waits store when to resume in the coroutine's promise, and each sets both fields so that
 * nothing of an earlier wait remains.
 */
#include "platform/engine/routine.hpp"

#include "platform/engine/engine.hpp"

namespace platform {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = engine().clock().time + seconds;
    h.promise().resumeFrame = 0;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().resumeAt = engine().clock().time;
    h.promise().resumeFrame = engine().clock().frameCount + 1;
}

} // namespace platform
