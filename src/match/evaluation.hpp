#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/pawn_type.hpp"
#include "match/position.hpp"

/// How good a position is for one colour, in cells of progress: its own standing against the mean of
/// its opponents'.
namespace ai {

struct Weights {
    double progress;  // a cell walked
    double yard;      // a pawn still in its yard
    double home;      // a pawn on its goal, on top of its progress
    double column;    // a pawn in its home column, out of every capture's reach
    double safe;      // a pawn on a safe cell
    double blockade;  // two pawns holding a track cell
    double risk;      // a pawn that the opponents behind it can reach, by the chance they do
    double riskBase;  // what losing a pawn costs on top of its progress
    double noCapture; // a colour that must still capture before it may go home
    double opponents; // the opponents' mean standing, taken away
};

inline constexpr std::array<std::string_view, 10> kWeightNames{
    "progress", "yard", "home", "column", "safe", "blockade", "risk", "risk-base", "no-capture", "opponents"};

/// The weights as one array, in the order of `kWeightNames`, for the tuning and its files.
std::array<double, 10> weightList(const Weights& weights);
Weights weightsFrom(const std::array<double, 10>& list);

/// The chance that one roll of two dice lets a pawn `cells` cells behind land on it (a die, or both).
double reachChance(int cells);
/// The chance that one roll brings a yard pawn out.
double entryChance(bool sumOfFive);

/// How much the opponents behind the pawn on `cell` of colour `colour` threaten it, summed over them.
double threatOn(const Position& position, PawnType colour, int cell);

/// The standing of `colour` alone.
double standing(const Position& position, PawnType colour, const Weights& weights);
/// The standing of `colour` less its opponents' mean standing.
double evaluate(const Position& position, PawnType colour, const Weights& weights);

} // namespace ai
