#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/app_state.hpp"

/// The six house rules, in the order of the `match` event: each rule's name on the command line, its flag
/// (the field of the state record, named so in events, saved matches and the last set-up), its label on
/// the rules screen and the bonus move it grants. Its default is the one its field is declared with.
namespace house_rules {

struct Rule {
    std::string_view key;
    std::string_view flag;
    /// "{}" stands for the bonus.
    std::string_view label;
    /// Cells of the bonus move the rule grants, or 0.
    int bonus;
    bool core::AppState::*field;
};

inline constexpr std::array<Rule, 6> kRules{{
    {"sum-of-five", "SixAlsoBringsCoinOut", "Sum of 5 brings a pawn out", 0, &core::AppState::SixAlsoBringsCoinOut},
    {"doubles-again", "SixGivesAnotherTurn", "Doubles roll again", 0, &core::AppState::SixGivesAnotherTurn},
    {"capture-before-home", "MustKillAnOpponent", "Capture before going home", 0, &core::AppState::MustKillAnOpponent},
    {"capture-bonus", "TurnOnKilling", "Move {} after a capture", 20, &core::AppState::TurnOnKilling},
    {"safe-cells", "ShowSafeCell", "Show the safe cells", 0, &core::AppState::ShowSafeCell},
    {"home-bonus", "TurnOnReachingHome", "Move {} after reaching home", 10, &core::AppState::TurnOnReachingHome},
}};

/// A rule's place in `kRules`.
enum Index : std::size_t { SumOfFive, DoublesAgain, CaptureBeforeHome, CaptureBonus, SafeCells, HomeBonus };

/// The order in which earlier builds kept the rules by position: in the first format of a saved match
/// and in the last set-up's bit field. Both are still read.
inline constexpr std::array<Index, 6> kOldOrder{DoublesAgain, SumOfFive, SafeCells,
                                                CaptureBonus, HomeBonus, CaptureBeforeHome};

inline constexpr int kCaptureBonus = kRules[CaptureBonus].bonus;
inline constexpr int kHomeBonus = kRules[HomeBonus].bonus;

/// Whether the rule is on now.
bool& inForce(const Rule& rule);
/// Whether the rule is on in a fresh process.
bool byDefault(const Rule& rule);
/// The rule's label with its bonus written in.
std::string label(const Rule& rule);
/// The rule whose flag is `flag`, or null.
const Rule* withFlag(std::string_view flag);

} // namespace house_rules
