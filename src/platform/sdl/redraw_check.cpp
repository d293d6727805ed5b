/*
 * Decides whether a frame needs drawing by comparing what goes into it with a copy of the last
 * frame reported as changed. The camera is first reduced to a plain value, so no pointer to it is
 * kept between frames.
 */
#include "platform/sdl/redraw_check.hpp"

#include <algorithm>

#include "platform/engine/camera.hpp"
#include "platform/engine/scene_object.hpp"

namespace platform::sdl {

// Positions and sizes are compared exactly, in world units, so the smallest move counts. The
// camera's effect on them is compared apart, through CameraView.
bool sameLook(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.text == b.text && a.position == b.position &&
           a.scale == b.scale && a.rotation == b.rotation && a.size.x == b.size.x && a.size.y == b.size.y &&
           a.fontSize == b.fontSize && a.bold == b.bold && a.color == b.color;
}

bool sameLabel(const GuiLabel& a, const GuiLabel& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text && a.style.fontSize == b.style.fontSize &&
           a.style.textColor == b.style.textColor && a.style.plate == b.style.plate;
}

CameraView CameraView::of(const Camera* camera) {
    if (camera == nullptr) return {};
    const Vec2 half = camera->halfExtents();
    return {true, camera->gameObject().position(), half.x, half.y, camera->backgroundColor};
}

bool RedrawCheck::changed(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera,
                          Viewport viewport) {
    const CameraView view = CameraView::of(camera);
    // The four-iterator std::equal also fails on lists of different lengths, and it goes in list
    // order, so two swapped items count as a change.
    const bool same = valid_ && viewport == viewport_ && view == view_ &&
                      std::equal(items.begin(), items.end(), items_.begin(), items_.end(), sameLook) &&
                      std::equal(labels.begin(), labels.end(), labels_.begin(), labels_.end(), sameLabel);
    if (same) return false;
    valid_ = true;
    items_ = items;
    labels_ = labels;
    view_ = view;
    viewport_ = viewport;
    return true;
}

} // namespace platform::sdl
