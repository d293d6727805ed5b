#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/rule_list.hpp"
#include "app/seat_list.hpp"
#include "core/match_events.hpp"

/// Follows a match's events with a model of its own of the rules and reports the first outcome the
/// rules forbid: a move whose path runs past the goal or through a track blockade, a walk that stops
/// off the end of its path, a blockade table that holds a cell its pawns have left (or holds a cell
/// twice) or misses a cell two pawns of a colour share, an extra roll without doubles dispatched, a match over before
/// its time, a bonus whose switch is off, a pawn beyond the pawn count in play, or a pawn going home before its colour
/// has captured when captures come first.
class RuleCheck {
public:
    RuleCheck(const HouseRules& rules, int pawns, const SeatList& seats);
    void operator()(const MatchEvent& event);
    const std::string& fault() const { return fault_; }
    /// How many walks were checked against their paths, so a test can see the check had work.
    int walksChecked() const { return walks_; }

private:
    /// The path's landing cell, or nothing when it runs past the goal or crosses a track blockade.
    std::optional<int> landing(const std::string& colour, int cell, int cells, std::string& why) const;
    void checkTable(const MatchEvent& dispatch);
    void fail(const std::string& what, const MatchEvent& event);

    HouseRules rules_;
    int pawns_;
    SeatList seats_;
    std::vector<std::string> finished_;
    std::vector<int> table_; // the blockade table as the events tell it
    MatchEvent cells_;       // of the last dispatch
    std::string turn_;
    bool doubles_ = false; // dispatched since the turn began or the last extra roll
    std::map<std::string, bool> captured_;
    std::optional<std::pair<std::string, int>> walker_; // colour and pawn of the walk under way
    int expectedStop_ = 0;
    int walks_ = 0;
    int count_ = 0;
    std::string fault_;
};
