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
    struct View {
        bool present = false;
        Vec3 eye;
        float orthographicSize = 0, aspect = 0;
        Color background;
        friend bool operator==(const View&, const View&) = default;
    };

    bool valid_ = false;
    DrawList items_;
    std::vector<GuiLabel> labels_;
    View view_;
    Viewport viewport_;
};

} // namespace platform::sdl
