#include "scenes/scene_layout.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/ads.hpp"
#include "platform/services/log.hpp"
#include "scenes/ui_kit.hpp"

namespace scenes {
namespace {

/// The object of the scene at `path`, shown or hidden: a name, or "Parent/Child". Null, and logged, when the
/// scene lacks it: the object then keeps its portrait place.
platform::SceneObject* resolve(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (platform::SceneObject* object : platform::engine().allObjects()) {
        if (object->name() != root) continue;
        if (slash == std::string_view::npos) return object;
        if (platform::SceneObject* child = object->findChild(path.substr(slash + 1))) return child;
    }
    platform::logError("the layout names an object the scene lacks: " + std::string(path));
    return nullptr;
}

} // namespace

platform::Vec2 viewSize(platform::Arrangement arrangement, BannerRoom room) {
    if (arrangement == platform::Arrangement::Portrait) return {ui::kViewWidth, ui::kViewHeight};
    if (room == BannerRoom::InSpots) return {ui::kViewHeight, ui::kViewWidth};
    const float height = ui::kViewWidth + platform::kBannerHeight;
    return {height * ui::kViewHeight / ui::kViewWidth, height};
}

void SceneLayout::use(std::span<const Spot> landscape, BannerRoom room) {
    room_ = room;
    placed_.clear();
    for (const Spot& spot : landscape)
        if (platform::SceneObject* object = resolve(spot.path))
            placed_.push_back({object, object->localPosition(), object->localScale(), spot});
    // The camera keeps its own place unless the scene gives it one; either way it is set afresh on each layout.
    platform::SceneObject& camera = gameObject();
    if (std::none_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.object == &camera; })) {
        const platform::Vec3 at = camera.localPosition();
        placed_.push_back({&camera, at, camera.localScale(), {"", {at.x, at.y}, camera.localScale().x}});
    }
    // So is each dialog's panel, which stands in the middle of the room above the banner's strip.
    for (platform::SceneObject* object : platform::engine().allObjects()) {
        platform::SceneObject* panel = object->get<FillsView>() ? object->findChild("Box") : nullptr;
        if (!panel || std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.object == panel; }))
            continue;
        const platform::Vec3 at = panel->localPosition();
        placed_.push_back({panel, at, panel->localScale(), {"", {at.x, at.y}, panel->localScale().x}});
    }
    inUse_ = true;
    apply(platform::Screen::arrangement());
}

void SceneLayout::Update() {
    if (inUse_ && platform::Screen::arrangement() != applied_) apply(platform::Screen::arrangement());
}

void SceneLayout::apply(platform::Arrangement arrangement) {
    applied_ = arrangement;
    const bool landscape = arrangement == platform::Arrangement::Landscape;
    for (const Placed& p : placed_) {
        // A dialog's panel stands in the middle of the room above the banner's strip.
        const platform::SceneObject* parent = p.object->parent();
        const float lift = landscape && parent && parent->get<FillsView>() ? platform::kBannerHeight / 2 : 0;
        const platform::Vec3 at =
            landscape ? platform::Vec3{p.spot.landscape.x, p.spot.landscape.y + lift, p.built.z} : p.built;
        p.object->setLocalPosition(at);
        p.object->setLocalScale(landscape ? platform::Vec3{p.spot.scale, p.spot.scale, p.builtScale.z} : p.builtScale);
    }
    fitCamera(arrangement);
    const platform::Vec3 eye = gameObject().position();
    for (platform::SceneObject* object : platform::engine().allObjects())
        if (auto* filler = object->get<FillsView>()) filler->fit(viewSize(arrangement, room_), eye);
}

void SceneLayout::fitCamera(platform::Arrangement arrangement) {
    auto* camera = gameObject().get<platform::Camera>();
    const platform::Vec2 view = viewSize(arrangement, room_);
    // The orthographic size is half the portrait height, which is the width once the design lies on its side.
    camera->orthographicSize = (arrangement == platform::Arrangement::Landscape ? view.x : view.y) / 2;
    if (arrangement == platform::Arrangement::Landscape && room_ == BannerRoom::WidenedView) {
        // The design's lower edge stands on the banner's strip.
        const platform::Vec3 at = gameObject().localPosition();
        gameObject().setLocalPosition({at.x, at.y - platform::kBannerHeight / 2, at.z});
    }
}

void FillsView::fit(platform::Vec2 view, platform::Vec3 eye) {
    platform::SceneObject& object = gameObject();
    object.setPosition({eye.x, eye.y, object.position().z});
    if (auto* renderer = object.get<platform::SpriteRenderer>()) renderer->size = view;
    if (auto* target = object.get<platform::TapTarget>()) target->size = view;
}

void layOut(std::span<const Spot> landscape, BannerRoom room) {
    platform::Camera::main()->gameObject().get<SceneLayout>()->use(landscape, room);
}

} // namespace scenes
