#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/match_events.hpp"

/// Turns the match's events into the short sentences a player hears and reads: whose turn it is, the
/// dice, entries, moves, captures, blockades, bonuses, finishes and the end. All wording is in one table.
class Narrator {
public:
    /// The sentence for `event`, or nothing for an event a player need not hear about. Reads who sits
    /// where and whose turn it is, as the event happens.
    std::optional<std::string> SentenceFor(const PendingEvent& event);

private:
    /// The pawn that has just come out: its stop on its start cell is the entry itself.
    std::optional<std::pair<std::string, int>> entered_;
    bool over_ = false;
};
