#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/match_events.hpp"

/// The six house rules of a headless run, each as the rule screen's switch sets it.
struct HouseRules {
    bool SixAlsoBringsCoinOut = true;
    bool SixGivesAnotherTurn = true;
    bool MustKillAnOpponent = false;
    bool TurnOnKilling = true;
    bool ShowSafeCell = true;
    bool TurnOnReachingHome = true;
};

/// Parses "sum-of-five=off,capture-before-home=on,..."; rules not named keep their defaults. An error
/// text is returned for an unknown rule or a value other than on and off.
std::optional<HouseRules> parseRuleList(std::string_view text, std::string& error);
/// Sets the rules as the switches would.
void applyRules(const HouseRules& rules);
/// The rules in force, by flag name, for the `match` event.
MatchEvent rulesInForce();
