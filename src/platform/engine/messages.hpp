#pragma once

#include <string_view>

namespace platform {

/// One row of a component class's message table: a name and the no-argument method it runs.
template <class T> struct Message {
    std::string_view name;
    void (T::*method)();
};

/// Runs the method of `table` named `name` on `self`; the usual body of `Component::answer`.
template <class T, std::size_t N> bool answerFrom(T& self, const Message<T> (&table)[N], std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) {
            (self.*row.method)();
            return true;
        }
    }
    return false;
}

} // namespace platform
