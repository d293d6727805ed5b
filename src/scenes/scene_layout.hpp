#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/vec.hpp"

namespace scenes {

/// Where an object of a scene stands in the landscape arrangement: its local position there, and its
/// scale. `path` names the object, or a child of a named object as "Parent/Child".
struct Spot {
    std::string_view path;
    platform::Vec2 landscape;
    float scale = 1;
};

/// The view's size in world units in an arrangement: 20 × 35.56 in portrait, turned on its side in landscape.
platform::Vec2 viewSize(platform::Arrangement arrangement);

/// Lays its scene out for the screen's arrangement, and again in the frame the arrangement changes (a
/// window resized, a phone turned). The portrait arrangement is the scene as its builder made it; the
/// landscape one moves the objects of a table of spots. Only positions and sizes change, so nothing a
/// scene holds is lost, and tap targets move with what they belong to. It lives on the main camera,
/// whose step runs before every control's, so a tap in that frame already meets the new layout.
class SceneLayout : public platform::Component {
public:
    /// Takes the scene's landscape spots and lays the scene out now. Call it once the scene is built.
    void use(std::span<const Spot> landscape);
    platform::Arrangement arrangement() const { return applied_; }

protected:
    void Update() override;

private:
    struct Placed {
        platform::SceneObject* object;
        platform::Vec3 built;
        platform::Vec3 builtScale;
        Spot spot;
    };
    void apply(platform::Arrangement arrangement);

    std::vector<Placed> placed_;
    platform::Arrangement applied_ = platform::Arrangement::Portrait;
    bool inUse_ = false;
};

/// Marks an object that covers the whole view (a backdrop, a dialog's dimming blocker): on every layout
/// it is centred on the camera and sized to the view, tap target included.
class FillsView : public platform::Component {
public:
    void fit(platform::Vec2 view, platform::Vec3 eye);
};

/// Gives the scene being built its landscape spots and lays it out: the builder's last call.
void layOut(std::span<const Spot> landscape);

} // namespace scenes
