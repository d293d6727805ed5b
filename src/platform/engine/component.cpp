/*
 * Gives components their printable class name and their switches. A changed switch is stored first
 * and then passed to the current engine, which also carries out the delayed calls and routines.
 */
#include "platform/engine/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/engine.hpp"

namespace platform {

std::string Component::className() const {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free; if demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // While a scene is being built only the flag is stored; the wake at the end of the build reads
    // it.
    if (!object_ || engine().building()) return;
    if (on) engine().wake(*this);
    else engine().sleep(*this);
}

void Component::setUpdating(bool on) {
    if (updating_ == on) return;
    updating_ = on;
    if (object_) engine().updatingChanged(*this);
}

bool Component::answer(std::string_view) { return false; }

void Component::Invoke(std::string_view name, double seconds) { engine().Invoke(*this, name, seconds); }
void Component::CancelInvoke(std::string_view name) { engine().CancelInvoke(*this, name); }
void Component::StartCoroutine(Routine routine) { engine().StartCoroutine(*this, std::move(routine)); }

} // namespace platform
