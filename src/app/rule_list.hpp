#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/house_rules.hpp"
#include "core/match_events.hpp"

/// The six house rules of a headless run, in the order of `house_rules::kRules`, each as the rule
/// screen's switch sets it; a rule not named starts at its default.
struct HouseRules {
    HouseRules();
    bool operator[](house_rules::Index rule) const { return on[rule]; }
    std::array<bool, house_rules::kRules.size()> on;
};

/// Parses "sum-of-five=off,capture-before-home=on,..."; rules not named keep their defaults. An error
/// text is returned for an unknown rule or a value other than on and off.
std::optional<HouseRules> parseRuleList(std::string_view text, std::string& error);
/// Sets the rules as the switches would.
void applyRules(const HouseRules& rules);
/// The rules in force, by flag name, for the `match` event.
MatchEvent rulesInForce();
