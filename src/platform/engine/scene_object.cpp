/*
 * Keeps a tree of objects in which the active state is cached per object, while world position,
 * scale and rotation are worked out up the parent chain on each call. SetActive and setParent both
 * end in updateHierarchy, which wakes or sleeps components and goes down the tree only where the
 * cached state changed. Attached components are handed to the engine at once.
 */
#include "platform/engine/scene_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.hpp"

namespace platform {
namespace {

Vec3 rotateXY(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 scaled(Vec3 v, Vec3 s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

} // namespace

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    updateHierarchy();
}

void SceneObject::updateHierarchy() {
    const bool was = inHierarchy_;
    inHierarchy_ = activeSelf_ && !destroyed_ && (!parent_ || parent_->inHierarchy_);
    // The children's state depends on this flag, so if it has not changed there is nothing to
    // update below.
    if (inHierarchy_ == was) return;
    if (!engine().building()) {
        for (auto& c : components_) {
            if (inHierarchy_) engine().wake(*c);
            else engine().sleep(*c);
        }
    }
    // Walks a copy, because a hook run on the way may reparent a child and change children_.
    for (SceneObject* child : std::vector<SceneObject*>(children_)) child->updateHierarchy();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPosition) {
    // Read while the old parent still applies; setPosition later converts it for the new one. Only
    // the position can be kept: local scale and rotation stay as they are.
    const Vec3 world = position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) setPosition(world);
    updateHierarchy();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Scales, rotates, then shifts: local (1, 0) under a parent at (10, 0) with scale 2 and rotation
// 90 becomes (2, 0), then (0, 2), then (10, 2).
Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    return parent_->position() + rotateXY(scaled(localPosition_, parent_->lossyScale()), parent_->rotation());
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Undoes position() in reverse order. An axis the parent scales to zero cannot be inverted and
    // gets 0 instead of a division by zero.
    const Vec3 s = parent_->lossyScale();
    const Vec3 d = rotateXY(world - parent_->position(), -parent_->rotation());
    localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

Vec3 SceneObject::lossyScale() const { return parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_; }

float SceneObject::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void SceneObject::DontDestroyOnLoad() {
    if (parent_) setParent(nullptr, true);
    persistent_ = true;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before registering, so the engine receives a component that already knows its object.
    c.object_ = this;
    components_.push_back(std::move(component));
    engine().registerComponent(c);
}

} // namespace platform
