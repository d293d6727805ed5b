#pragma once

#include <string_view>
#include <typeinfo>

#include "platform/engine/scene_object.hpp"

namespace core {

/// The active object called `name` in the loaded scenes. A scene without it is broken: the missing name
/// is logged as an error and the process stops, before anything can use the object.
platform::SceneObject& requireObject(std::string_view name);

/// Logs that the object called `name` has no component of the named type, then stops the process.
[[noreturn]] void missingComponent(std::string_view name, const std::type_info& component);

/// The component `T` of the active object called `name`, checked as `requireObject` checks the object.
template <class T> T& require(std::string_view name) {
    if (T* component = requireObject(name).get<T>()) return *component;
    missingComponent(name, typeid(T));
}

} // namespace core
