/*
 * Moves a single marker between cells and remembers which caller may hide it.
 */
#include "board/landing_mark.hpp"

#include "platform/engine/scene_object.hpp"

void LandingMark::ShowFor(const void* owner, platform::Vec3 cell) {
    owner_ = owner;
    platform::SceneObject& mark = gameObject();
    // Keeps the mark's own z, so its depth does not follow the cell.
    mark.setPosition({cell.x, cell.y, mark.position().z});
    mark.SetActive(true);
}

void LandingMark::HideFor(const void* owner) {
    if (owner_ != owner) return;
    owner_ = nullptr;
    gameObject().SetActive(false);
}
