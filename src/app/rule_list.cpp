/*
 * Turns rule text into a set of switches, puts such a set in force, and reports what is in force.
 * A HouseRules value is only a plan: parsing changes nothing in the game until applyRules copies
 * it into the shared rule state, which rulesInForce then reads back. The positions in kRules tie
 * the three together.
 */
#include "app/rule_list.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace {

using house_rules::kRules;
using house_rules::Rule;

std::string ruleKeys() {
    std::string keys;
    for (const Rule& rule : kRules) keys += (keys.empty() ? "" : ", ") + std::string(rule.key);
    return keys;
}

} // namespace

HouseRules::HouseRules() {
    for (std::size_t i = 0; i < kRules.size(); ++i) on[i] = house_rules::byDefault(kRules[i]);
}

std::optional<HouseRules> parseRuleList(std::string_view text, std::string& error) {
    HouseRules rules;
    std::set<std::string_view> named;
    std::size_t start = 0;
    // The <= lets an empty last item through, so empty text or a trailing comma is looked up as a
    // rule with an empty key.
    while (start <= text.size()) {
        // Clamped to the text's length, the last item moves start past the end and stops the loop;
        // npos + 1 would wrap to 0 and begin again.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        // An item without '=' gets an empty value, which the on/off check below refuses.
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        const auto rule = std::find_if(kRules.begin(), kRules.end(), [&](const Rule& r) { return r.key == key; });
        if (rule == kRules.end()) {
            error = "unknown rule '" + std::string(key) + "' in --rules: the rules are " + ruleKeys();
            return std::nullopt;
        }
        // Named twice is a contradiction or a slip, never a choice.
        if (!named.insert(rule->key).second) {
            error = "--rules names " + std::string(key) + " twice";
            return std::nullopt;
        }
        if (value != "on" && value != "off") {
            error = "--rules: " + std::string(key) + " takes on or off, got '" + std::string(value) + "'";
            return std::nullopt;
        }
        rules.on[static_cast<std::size_t>(rule - kRules.begin())] = value == "on";
    }
    return rules;
}

void applyRules(const HouseRules& rules) {
    for (std::size_t i = 0; i < kRules.size(); ++i) house_rules::inForce(kRules[i]) = rules.on[i];
}

MatchEvent rulesInForce() {
    MatchEvent rules = MatchEvent::object();
    for (const Rule& rule : kRules) rules[std::string(rule.flag)] = house_rules::inForce(rule);
    return rules;
}
