#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// A named node of a scene: active flag, parent and ordered children, a 2D transform and components.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    std::uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return inHierarchy_; }
    /// Shows or hides the object; show and hide hooks run on every component whose state changes.
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<SceneObject*>& children() const { return children_; }
    /// The first direct child with this name, or null.
    SceneObject* findChild(std::string_view name) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    /// Rotation about the view axis, degrees counter-clockwise.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;

    /// Keeps the object (a root) alive across scene loads.
    void DontDestroyOnLoad();
    bool survivesLoads() const { return persistent_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T> T* get() const {
        // Exact class first: comparing type identities by address (one per class in this program, unlike the
        // name comparison of ==) serves nearly every lookup; the cast below still finds any class it misses.
        for (const auto& c : components_)
            if (const Component& component = *c; &typeid(component) == &typeid(T) && !c->destroyed_)
                return static_cast<T*>(c.get());
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    SceneObject(std::string name, std::uint64_t id) : name_(std::move(name)), id_(id) {}
    void attach(std::unique_ptr<Component> component);
    /// Recomputes the cached hierarchy flag below this object, running show and hide hooks where it changes.
    void updateHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t id_;
    bool activeSelf_ = true;
    bool inHierarchy_ = true; // own flag and every ancestor's, and not destroyed
    bool persistent_ = false;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

} // namespace platform
