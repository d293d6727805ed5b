#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_events.hpp"
#include "core/pawn_type.hpp"

/// One sentence of the match. A lingering one (a capture, a bonus, a finish, a turn handed over, the
/// end) is what a player must not miss: the caption keeps it up a while.
struct Sentence {
    std::string text;
    bool lingers = false;
    friend bool operator==(const Sentence&, const Sentence&) = default;
};

/// Turns the match's events into the short sentences a player hears and reads: whose turn it is, the
/// dice and what is left of them, entries, moves, captures, blockades, bonuses, finishes and the end
/// with its placings. While the computer plays at Instant speed its sentences pass by, and the person's
/// next turn opens with one line of what concerned them. All wording is in one table.
class Narrator {
public:
    /// The sentences for `event`, none for an event a player need not hear about. Reads who sits
    /// where, whose turn it is and the computer's speed, as the event happens.
    std::vector<Sentence> SentencesFor(const PendingEvent& event);

private:
    /// The pawn that has just come out: its stop on its start cell is the entry itself.
    std::optional<std::pair<std::string, int>> entered_;
    /// Where each pawn stood at the last dispatch (by play order, then pawn), so a stop can tell where
    /// the move began; 0 where nothing is known.
    std::array<std::array<int, 4>, 4> cellsAtDispatch_{};
    /// What concerned a person during the computer's Instant turns, told when the person plays next.
    std::vector<std::string> meanwhile_;
    /// The colours in the order they finished.
    std::vector<PawnType> finished_;
    bool over_ = false;
};
