#include <unordered_map>

#include "platform/camera.hpp"
#include "platform/sdl/sdl_renderer.hpp"

namespace platform::sdl {

namespace {

// Fewer still items than this are drawn directly: a texture of them would not save its own copy.
constexpr std::size_t kMinStillItems = 8;
// More items than this drawn over the texture, and it is remade from what keeps still now.
constexpr std::size_t kMaxLooseItems = 40;
// Items covering less of the viewport than this share are redrawn whole, never cut by a box.
constexpr double kSmallItemShare = 0.1;
// Redrawn boxes covering more of the viewport than this share: the frame is drawn whole.
constexpr double kMaxRedrawShare = 0.5;

bool sameItem(const DrawItem& a, const DrawItem& b) { return a.order == b.order && sameLook(a, b); }

using BySequence = std::unordered_map<std::uint64_t, const DrawItem*>;

BySequence bySequence(const DrawList& items) {
    BySequence found;
    found.reserve(items.size());
    for (const DrawItem& item : items) found.emplace(item.sequence, &item);
    return found;
}

bool shows(const BySequence& now, const DrawItem& item) {
    const auto it = now.find(item.sequence);
    return it != now.end() && sameItem(*it->second, item);
}

/// Joins boxes that overlap until none do, so nothing is drawn twice into the same pixels.
void merge(std::vector<SDL_Rect>& boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (SDL_HasIntersection(&boxes[i], &boxes[j])) {
                    SDL_UnionRect(&boxes[i], &boxes[j], &boxes[i]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
    }
}

} // namespace

void Renderer::growOverSmallItems(std::vector<SDL_Rect>& boxes, const DrawList& items, const Camera& camera,
                                  Viewport viewport) {
    // A sprite cut by a box's edge is sampled a little differently by some renderers (SDL's software one
    // rescales the part it keeps), so boxes take in the small items they touch whole; only the large ones
    // under everything (the board's plate) are cut.
    const double small = kSmallItemShare * viewport.w * viewport.h;
    std::vector<SDL_Rect> itemBoxes;
    itemBoxes.reserve(items.size());
    for (const DrawItem& item : items) itemBoxes.push_back(boundsOf(item, camera));
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& box : boxes)
            for (const SDL_Rect& item : itemBoxes) {
                SDL_Rect joined;
                if (static_cast<double>(item.w) * item.h > small || !SDL_HasIntersection(&box, &item)) continue;
                SDL_UnionRect(&box, &item, &joined);
                if (joined.w != box.w || joined.h != box.h) {
                    box = joined;
                    grown = true;
                }
            }
        merge(boxes);
    }
}

bool Renderer::remakeStill(const DrawList& items, const Camera& camera, Viewport viewport) {
    const CameraView view = CameraView::of(&camera);
    // What changed in the last frame is likely to change again: only what kept still goes in.
    DrawList steady;
    if (previous_.view == view && previous_.viewport == viewport) {
        const BySequence before = bySequence(previous_.items);
        for (const DrawItem& item : items)
            if (shows(before, item)) steady.push_back(item);
    }
    if (steady.size() < kMinStillItems || !SDL_RenderTargetSupported(renderer_)) {
        forgetStill();
        return false;
    }
    int w = 0, h = 0;
    if (still_.texture != nullptr) SDL_QueryTexture(still_.texture, nullptr, nullptr, &w, &h);
    if (still_.texture == nullptr || w != viewport.w || h != viewport.h) {
        forgetStill();
        still_.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
        if (still_.texture == nullptr) return false;
        SDL_SetTextureBlendMode(still_.texture, SDL_BLENDMODE_NONE);
        // Copied pixel for pixel: the cheapest sampling gives the same picture.
        SDL_SetTextureScaleMode(still_.texture, SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer_, still_.texture);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawWorld(steady, camera, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    still_.kept.clear();
    for (const DrawItem& item : steady) still_.kept.insert(item.sequence);
    still_.items = std::move(steady);
    still_.view = view;
    still_.viewport = viewport;
    return true;
}

bool Renderer::drawFromStill(const DrawList& items, const Camera& camera, Viewport viewport) {
    bool usable = still_.texture != nullptr && still_.view == CameraView::of(&camera) && still_.viewport == viewport &&
                  items.size() - still_.items.size() <= kMaxLooseItems;
    if (usable) {
        const BySequence now = bySequence(items);
        for (const DrawItem& kept : still_.items)
            if (!shows(now, kept)) {
                usable = false;
                break;
            }
    }
    // Remaking sets the output aside for a moment: the window's viewport and clip are set again after.
    if (!usable) {
        const bool made = remakeStill(items, camera, viewport);
        const SDL_Rect area{viewport.x, viewport.y, viewport.w, viewport.h};
        SDL_RenderSetViewport(renderer_, &area);
        if (!made) return false;
    }

    std::vector<SDL_Rect> boxes;
    for (const DrawItem& item : items)
        if (!still_.kept.count(item.sequence))
            if (const SDL_Rect box = boundsOf(item, camera); box.w > 0 && box.h > 0) boxes.push_back(box);
    merge(boxes);
    growOverSmallItems(boxes, items, camera, viewport);
    const SDL_Rect inside{0, 0, viewport.w, viewport.h};
    double covered = 0;
    for (SDL_Rect& box : boxes) {
        SDL_IntersectRect(&box, &inside, &box);
        covered += static_cast<double>(box.w) * box.h;
    }
    if (covered > kMaxRedrawShare * viewport.w * viewport.h) return false;

    SDL_RenderSetClipRect(renderer_, &inside);
    SDL_RenderCopy(renderer_, still_.texture, nullptr, &inside);
    for (const SDL_Rect& box : boxes)
        if (box.w > 0 && box.h > 0) drawWorld(items, camera, &box);
    return true;
}

void Renderer::forgetStill() {
    if (still_.texture != nullptr) SDL_DestroyTexture(still_.texture);
    still_ = {};
}

} // namespace platform::sdl
