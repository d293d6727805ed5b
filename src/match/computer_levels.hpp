#pragma once

#include <array>
#include <span>

#include "core/pawn_type.hpp"
#include "match/evaluation.hpp"
#include "match/position.hpp"

/// The choices of the Easy and the Hard computer player, made on a copy of the position among the
/// moves the roll dispatch offered.
namespace ai {

/// A pawn slot and the die it moves by, 1 or 2; a yard pawn enters with the five, whichever die it is.
struct Move {
    int slot = 0;
    int die = 1;
    bool operator==(const Move&) const = default;
};

/// The two die slots: 1 to 6, a bonus of 10 or 20, or 0 once used.
using Dice = std::array<int, 2>;

/// The weights the Hard player plays by: the tuned ones unless a tuning run set others.
Weights& hardWeights();

/// Easy: no capture while another move is offered (unless its colour must still capture to go home),
/// and otherwise the pawn furthest behind, by its first offered die.
Move chooseEasy(const Position& position, PawnType colour, const Dice& dice, std::span<const Move> offered);

/// Hard: the offered move whose position, with the best use of the die or bonus left after it and the
/// chance of every reply of the colours that follow, scores best.
Move chooseHard(const Position& position, PawnType colour, const Dice& dice, std::span<const Move> offered,
                const Weights& weights);

/// Plays the move on the copy: the pawn's walk or entry, the captures it makes, and what is left of the
/// dice with the bonus it earns.
MoveOutcome apply(Position& position, PawnType colour, const Move& move, Dice& dice);

} // namespace ai
