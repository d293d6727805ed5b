/*
 * Reaches each house rule through its member pointer, so one table serves live values, defaults
 * and labels.
 */
#include "core/house_rules.hpp"

namespace house_rules {

bool& inForce(const Rule& rule) { return core::appState.*rule.field; }

bool byDefault(const Rule& rule) {
    static const core::AppState fresh;
    return fresh.*rule.field;
}

std::string label(const Rule& rule) {
    std::string text(rule.label);
    // With a bonus of 20, "Move {} after a capture" becomes "Move 20 after a capture".
    if (const std::size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, std::to_string(rule.bonus));
    return text;
}

const Rule* withFlag(std::string_view flag) {
    for (const Rule& rule : kRules)
        if (rule.flag == flag) return &rule;
    return nullptr;
}

} // namespace house_rules
