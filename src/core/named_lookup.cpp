/*
 * Turns a failed scene lookup into a logged error and an abort, so callers of `requireObject` get
 * a reference they need not check.
 */
#include "core/named_lookup.hpp"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/services/log.hpp"

namespace core {
namespace {

[[noreturn]] void stop(const std::string& line) {
    platform::logError(line);
    std::fprintf(stderr, "error: %s\n", line.c_str());
    std::abort();
}

std::string readableName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, so the pointer must release it with
    // `free`, not `delete`.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free};
    return status == 0 && name ? name.get() : type.name();
}

} // namespace

platform::SceneObject& requireObject(std::string_view name) {
    if (platform::SceneObject* object = platform::engine().Find(name)) return *object;
    // `stop` does not return, so no path reaches the end without a reference.
    stop("no active object \"" + std::string(name) + "\" in the loaded scenes");
}

void missingComponent(std::string_view name, const std::type_info& component) {
    stop("the object \"" + std::string(name) + "\" has no " + readableName(component) + " component");
}

} // namespace core
