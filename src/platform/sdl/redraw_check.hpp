#pragma once

#include <vector>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/vec.hpp"
#include "platform/sdl/viewport.hpp"

namespace platform {
class Camera;
}

namespace platform::sdl {

/// Whether two drawn items give the same pixels wherever they are drawn.
bool sameLook(const DrawItem& a, const DrawItem& b);
/// Whether two labels give the same pixels.
bool sameLabel(const GuiLabel& a, const GuiLabel& b);

/// How the camera shows the world: its eye, the half extents of its view and its background
/// (`present` is false without a camera).
struct CameraView {
    bool present = false;
    Vec3 eye;
    float halfW = 0, halfH = 0;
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
