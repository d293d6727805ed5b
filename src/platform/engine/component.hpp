#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class Engine;
struct Routine;

/// A behaviour attached to a scene object. The engine calls the hooks; a component answers named
/// messages and delayed named calls through `answer`, which each class implements with one table
/// (see messages.hpp).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& gameObject() const { return *object_; }
    /// The class name without namespace, as listed in scene dumps.
    std::string className() const;

    /// The component's own switch; hooks and the per-frame step run only while it is on and its object
    /// is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const; // inline in scene_object.hpp, as it is on every per-frame path

    /// Runs the named method when this class answers `name`; returns whether it did.
    virtual bool answer(std::string_view name);

    /// Delayed named call on this component.
    void Invoke(std::string_view name, double seconds);
    void CancelInvoke(std::string_view name = {});
    /// Starts a routine owned by this component; it runs until its first wait at once.
    void StartCoroutine(Routine routine);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base versions note that the class has no per-frame step or GUI, so the engine stops calling them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void OnGUI() { hasGui_ = false; }
    virtual void OnDestroy() {}
    /// Steps out of the per-frame Update pass, or back into it at its place in creation order: a component
    /// with nothing to do frame by frame until something calls it stays out of the loop meanwhile.
    void setUpdating(bool on);
    /// For a class whose Update acts only on a press that begins in its frame (a button polling its tap
    /// target): the engine leaves it out of frames in which no press begins.
    void setStepsOnPressOnly(bool on) { pressOnly_ = on; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class PassList;

    SceneObject* object_ = nullptr;
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    bool hasUpdate_ = true;
    bool updating_ = true;   // see setUpdating
    bool pressOnly_ = false; // see setStepsOnPressOnly
    bool hasGui_ = true;
    bool animator_ = false; // an Animator, advanced in the animation pass
};

} // namespace platform
