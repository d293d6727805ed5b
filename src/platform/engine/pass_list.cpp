/*
 * Keeps the members sorted by component id, so one binary search finds both where to insert and
 * what to remove.
 */
#include "platform/engine/pass_list.hpp"

#include <algorithm>

namespace platform {

std::vector<Component*>::iterator PassList::position(const Component& c) {
    return std::lower_bound(items_.begin(), items_.end(), c.id_,
                            [](const Component* member, std::uint64_t id) { return member->id_ < id; });
}

void PassList::join(Component& c) {
    auto at = position(c);
    if (at != items_.end() && *at == &c) return;
    // Taken before the insert, which may invalidate the iterator.
    const auto index = static_cast<std::size_t>(at - items_.begin());
    items_.insert(at, &c);
    // Joining at or before the running position: the member being visited moved one place on.
    if (running_ && index <= cursor_) ++cursor_;
}

void PassList::leave(Component& c) {
    if (running_) {
        // Erasing now would shift members under the running cursor. Which component left is not
        // recorded: prune asks keep_ about each member once the pass ends.
        stale_ = true;
        return;
    }
    if (auto at = position(c); at != items_.end() && *at == &c) items_.erase(at);
}

void PassList::prune() {
    stale_ = false;
    std::erase_if(items_, [this](const Component* c) { return !keep_(*c); });
}

} // namespace platform
