#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/rule_list.hpp"
#include "app/seat_list.hpp"

struct HeadlessMatchOptions {
    SeatList seats{PlayerState::Cpu, PlayerState::Cpu, PlayerState::Cpu, PlayerState::Cpu};
    LevelList levels = kNormalLevels;
    HouseRules rules;
    int pawns = 4; // per colour, 1 to 4
    int matches = 1;
    std::uint64_t seed = 1;
    std::optional<std::string> eventsPath; // one JSON object per line for every match event
    bool progress = false;                 // a progress line on standard error
    /// Makes what only shows on screen (glows, pulses, fireworks, the caption's sentence) as a window would;
    /// nothing that a headless run writes depends on it.
    bool presenting = false;
};

/// What a run of headless matches came to.
struct HeadlessMatchSummary {
    int played = 0;
    int finished = 0;                           // matches that reached the end-of-match dialog
    std::array<std::array<int, 5>, 4> places{}; // per colour (red, blue, yellow, green): 1st..4th, unfinished
    std::vector<int> stalled;                   // matches that stopped making progress before their end
    long long turns = 0;
    long long frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
};

/// The `match` event that opens a match's events: its number and seed, the seats and computer levels, the board's
/// geometry and the rules in force. The board scene must be loaded.
MatchEvent matchStartEvent(int match, std::uint64_t seed, const SeatList& seats, const LevelList& levels);

/// Plays matches one after another on the virtual clock, loading the board scene afresh for each.
/// Match k is seeded with seed + k, so any single match can be replayed on its own.
HeadlessMatchSummary runHeadlessMatches(const HeadlessMatchOptions& options);
void printSummary(const HeadlessMatchSummary& summary, std::ostream& out);
