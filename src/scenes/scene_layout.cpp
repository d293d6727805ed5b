/*
 * Moves a scene's objects between their built portrait places and a table of landscape spots.
 * `layOut` hands the table to the main camera's `SceneLayout`, which looks up the objects once,
 * records where they stand and applies the current arrangement. From then on `Update` compares the
 * screen's arrangement with the applied one and lays out again only when they differ.
 */
#include "scenes/scene_layout.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"
#include "scenes/ui_kit.hpp"

namespace scenes {
namespace {

/// The object of the scene at `path`, shown or hidden: a name, or "Parent/Child". Null, and logged, when the
/// scene lacks it: the object then keeps its portrait place.
platform::SceneObject* resolve(std::string_view path) {
    // "Seats/SeatRed" splits into "Seats" and "SeatRed". Without a slash, `npos` makes the root
    // the whole path.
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

platform::Vec2 viewSize(platform::Arrangement arrangement) {
    return arrangement == platform::Arrangement::Landscape ? platform::Vec2{ui::kViewHeight, ui::kViewWidth}
                                                           : platform::Vec2{ui::kViewWidth, ui::kViewHeight};
}

void SceneLayout::use(std::span<const Spot> landscape) {
    // Places are recorded before `apply` moves anything, so call this while the objects still
    // stand as built.
    placed_.clear();
    for (const Spot& spot : landscape)
        if (platform::SceneObject* object = resolve(spot.path))
            placed_.push_back({object, object->localPosition(), object->localScale(), spot});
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
        // A spot gives only x and y; the built z is kept, so depth does not change.
        const platform::Vec3 at =
            landscape ? platform::Vec3{p.spot.landscape.x, p.spot.landscape.y, p.built.z} : p.built;
        p.object->setLocalPosition(at);
        p.object->setLocalScale(landscape ? platform::Vec3{p.spot.scale, p.spot.scale, p.builtScale.z} : p.builtScale);
    }
    const platform::Vec3 eye = gameObject().position();
    // Searched afresh on each layout, so a `FillsView` added after `use` is fitted the next time.
    for (platform::SceneObject* object : platform::engine().allObjects())
        if (auto* filler = object->get<FillsView>()) filler->fit(viewSize(arrangement), eye);
}

void FillsView::fit(platform::Vec2 view, platform::Vec3 eye) {
    platform::SceneObject& object = gameObject();
    object.setPosition({eye.x, eye.y, object.position().z});
    if (auto* renderer = object.get<platform::SpriteRenderer>()) renderer->size = view;
    if (auto* target = object.get<platform::TapTarget>()) target->size = view;
}

void layOut(std::span<const Spot> landscape) {
    platform::Camera::main()->gameObject().get<SceneLayout>()->use(landscape);
}

} // namespace scenes
