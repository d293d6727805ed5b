#pragma once

#include <vector>

#include "platform/draw_list.hpp"
#include "platform/gui.hpp"
#include "platform/sdl/viewport.hpp"
#include "platform/vec.hpp"

namespace platform {
class Camera;
}

namespace platform::sdl {

/// What a drawn item looks like: two items that look the same give the same pixels.
bool sameLook(const DrawItem& a, const DrawItem& b);

/// How the camera shows the world: its eye, zoom, shape and background (`present` is false without one).
struct CameraView {
    bool present = false;
    Vec3 eye;
    float halfWidth = 0, halfHeight = 0; // of the view, in world units, as arranged now
    Color background;
    static CameraView of(const Camera* camera);
    friend bool operator==(const CameraView&, const CameraView&) = default;
};

/// Tells whether a frame would look different from the one last drawn, so a still screen (a menu
/// waiting for a tap) is not drawn sixty times a second. Only what shows counts: sprites, texts,
/// labels, the camera's view and the viewport.
class RedrawCheck {
public:
    /// True when this frame differs from the last one passed here, or after `invalidate`; it then
    /// becomes the frame to compare with.
    bool changed(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera, Viewport viewport);
    /// The window's content was lost (exposed, resized): the next frame is drawn whatever it holds.
    void invalidate() { valid_ = false; }

private:
    bool valid_ = false;
    DrawList items_;
    std::vector<GuiLabel> labels_;
    CameraView view_;
    Viewport viewport_;
};

} // namespace platform::sdl
