#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/component.hpp"

namespace platform {

/// The components one per-frame pass visits (updates, animators, GUI), in creation order, so a pass
/// touches only the components that take part instead of every one in the scene. Members may join or
/// leave while the pass runs: one that joins after the running position is reached in this pass, one
/// that leaves is skipped by the visitor's own checks and dropped when the pass ends.
class PassList {
public:
    /// Whether a component still belongs once a pass has ended.
    using Keep = bool (*)(const Component&);
    explicit PassList(Keep keep) : keep_(keep) {}

    void join(Component& c);
    void leave(Component& c);
    /// Drops every member `keep` no longer holds for (destroyed ones, ones without the hook).
    void prune();
    template <class Visit> void run(Visit visit) {
        running_ = true;
        for (cursor_ = 0; cursor_ < items_.size(); ++cursor_) visit(*items_[cursor_]);
        running_ = false;
        if (stale_) prune();
    }
    const std::vector<Component*>& items() const { return items_; }
    void clear() { items_.clear(); }

private:
    std::vector<Component*>::iterator position(const Component& c);

    Keep keep_;
    std::vector<Component*> items_;
    std::size_t cursor_ = 0;
    bool running_ = false;
    bool stale_ = false;
};

} // namespace platform
