/*
 * Keeps delayed work in a binary heap with the earliest at the front.
 */
#include "platform/engine/due_queue.hpp"

#include <algorithm>

namespace platform {
namespace {

// std heap functions keep the greatest first: "later" is greater.
bool later(const DueWork& a, const DueWork& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

} // namespace

void DueQueue::push(DueWork work) {
    // Only push gives out an order number; putBack keeps the old one, so postponed work stays
    // ahead of later requests with the same due time.
    work.order = nextOrder_++;
    putBack(std::move(work));
}

void DueQueue::putBack(DueWork work) {
    heap_.push_back(std::move(work));
    std::push_heap(heap_.begin(), heap_.end(), later);
}

DueWork DueQueue::pop() {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    DueWork work = std::move(heap_.back());
    heap_.pop_back();
    return work;
}

void DueQueue::rebuild() { std::make_heap(heap_.begin(), heap_.end(), later); }

} // namespace platform
