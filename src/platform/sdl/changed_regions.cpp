/*
 * Compares two frames and returns the boxes to repaint. Items are paired by sequence and labels by
 * list position; a mismatch adds its boxes, clipped to the area, and overlapping ones are then
 * merged. The pixel count can simply add up areas because the merged boxes are disjoint.
 */
#include "platform/sdl/changed_regions.hpp"

#include <unordered_map>

#include "platform/sdl/redraw_check.hpp"

namespace platform::sdl {

namespace {

void add(std::vector<SDL_Rect>& boxes, const SDL_Rect& box, const SDL_Rect& area) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&box, &area, &inside) == SDL_TRUE) boxes.push_back(inside);
}

/// Joins boxes that overlap until none do, so no pixel is drawn twice in one frame.
void join(std::vector<SDL_Rect>& boxes) {
    // A union can reach a box already passed, hence the repeat. With x ranges 0-10, 20-30 and 5-25
    // on one row, the first pass joins the first and third into 0-25, and the second joins that
    // with 20-30.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size();)
                if (SDL_HasIntersection(&boxes[i], &boxes[j]) == SDL_TRUE) {
                    SDL_UnionRect(&boxes[i], &boxes[j], &boxes[i]);
                    // The last box fills the gap and j stays put, so that box is tested next.
                    boxes[j] = boxes.back();
                    boxes.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
    }
}

} // namespace

std::vector<SDL_Rect> changedRegions(const ShownFrame& before, const ShownFrame& now, SDL_Rect area) {
    std::vector<SDL_Rect> boxes;
    std::unordered_map<std::uint64_t, std::size_t> old;
    old.reserve(before.items.size());
    for (std::size_t i = 0; i < before.items.size(); ++i) old.emplace(before.items[i].sequence, i);
    std::vector<bool> unchanged(before.items.size(), false);
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const DrawItem& item = now.items[i];
        const auto found = old.find(item.sequence);
        if (found != old.end()) {
            const DrawItem& was = before.items[found->second];
            if (was.order == item.order && sameLook(was, item)) {
                unchanged[found->second] = true;
                continue;
            }
        }
        add(boxes, now.itemBoxes[i], area);
    }
    // The old box of a changed or vanished item must be repainted too, to show what lay beneath
    // it.
    for (std::size_t i = 0; i < before.items.size(); ++i)
        if (!unchanged[i]) add(boxes, before.itemBoxes[i], area);

    for (std::size_t i = 0; i < std::max(before.labels.size(), now.labels.size()); ++i) {
        const bool inBefore = i < before.labels.size(), inNow = i < now.labels.size();
        if (inBefore && inNow && sameLabel(before.labels[i], now.labels[i])) continue;
        if (inBefore) add(boxes, before.labelBoxes[i], area);
        if (inNow) add(boxes, now.labelBoxes[i], area);
    }
    join(boxes);
    return boxes;
}

long long coveredPixels(const std::vector<SDL_Rect>& boxes) {
    long long pixels = 0;
    // Widened before multiplying, so a large box cannot overflow int.
    for (const SDL_Rect& box : boxes) pixels += static_cast<long long>(box.w) * box.h;
    return pixels;
}

} // namespace platform::sdl
