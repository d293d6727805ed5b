#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/routine.hpp"

namespace platform {

/// One piece of delayed work: a named call on a component, a routine waiting to resume, or a posted task.
struct DueWork {
    enum class Kind { Call, Routine, Task };
    Kind kind = Kind::Call;
    double due = 0;          // app time from which it may run
    long long dueFrame = 0;  // for a routine waiting frames: the frame from which it may run; else 0
    std::uint64_t order = 0; // when it was asked for, among all delayed work
    std::uint64_t owner = 0; // the component a call or routine belongs to; 0 for a task
    std::string name;        // a call's method
    Routine routine{Routine::Handle{}};
    std::function<void()> task;
};

/// Every piece of delayed work in one queue, earliest due time first and, at one time, in the order it
/// was asked for.
class DueQueue {
public:
    void push(DueWork work);
    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    const DueWork& top() const { return heap_.front(); }
    DueWork pop();
    /// Returns popped work that may not run yet, keeping its place in the order.
    void putBack(DueWork work);
    /// The order the next piece of work will be given: work asked for from now on has this or a later one.
    std::uint64_t nextOrder() const { return nextOrder_; }
    template <class Pred> void eraseIf(Pred pred) {
        if (std::erase_if(heap_, pred) > 0) rebuild();
    }
    template <class Pred> bool any(Pred pred) const {
        for (const DueWork& w : heap_)
            if (pred(w)) return true;
        return false;
    }
    void clear() { heap_.clear(); }

private:
    void rebuild();

    std::vector<DueWork> heap_;
    std::uint64_t nextOrder_ = 1;
};

} // namespace platform
