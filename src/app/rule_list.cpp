#include "app/rule_list.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "core/app_controller.hpp"

namespace {

struct Rule {
    std::string_view key;  // the name on the command line
    std::string_view flag; // the app state flag it sets
    bool HouseRules::*value;
    bool* inForce;
};

// In the order of the `match` event.
const std::array<Rule, 6> kRules{{
    {"sum-of-five", "SixAlsoBringsCoinOut", &HouseRules::SixAlsoBringsCoinOut, &AppController::SixAlsoBringsCoinOut},
    {"doubles-again", "SixGivesAnotherTurn", &HouseRules::SixGivesAnotherTurn, &AppController::SixGivesAnotherTurn},
    {"capture-before-home", "MustKillAnOpponent", &HouseRules::MustKillAnOpponent, &AppController::MustKillAnOpponent},
    {"capture-bonus", "TurnOnKilling", &HouseRules::TurnOnKilling, &AppController::TurnOnKilling},
    {"safe-cells", "ShowSafeCell", &HouseRules::ShowSafeCell, &AppController::ShowSafeCell},
    {"home-bonus", "TurnOnReachingHome", &HouseRules::TurnOnReachingHome, &AppController::TurnOnReachingHome},
}};

std::string ruleKeys() {
    std::string keys;
    for (const Rule& rule : kRules) keys += (keys.empty() ? "" : ", ") + std::string(rule.key);
    return keys;
}

} // namespace

std::optional<HouseRules> parseRuleList(std::string_view text, std::string& error) {
    HouseRules rules;
    std::set<std::string_view> named;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        const std::size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        const Rule* rule = nullptr;
        for (const Rule& candidate : kRules)
            if (candidate.key == key) rule = &candidate;
        if (!rule) {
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
        rules.*(rule->value) = value == "on";
    }
    return rules;
}

void applyRules(const HouseRules& rules) {
    for (const Rule& rule : kRules) *rule.inForce = rules.*(rule.value);
}

MatchEvent rulesInForce() {
    MatchEvent rules = MatchEvent::object();
    for (const Rule& rule : kRules) rules[std::string(rule.flag)] = *rule.inForce;
    return rules;
}
