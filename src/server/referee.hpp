#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/game_start.hpp"
#include "app/rule_list.hpp"
#include "app/seat_list.hpp"
#include "core/pawn_type.hpp"

namespace server {

/// How a room's match is set up: who sits where, the rules, the pawns, the board look and the seeds.
struct MatchSetup {
    SeatList seats{PlayerState::User, PlayerState::Cpu, PlayerState::Cpu, PlayerState::Cpu};
    LevelList levels = kNormalLevels; // of the computer seats
    HouseRules rules;
    int pawns = 4;
    bool look2 = false;
    std::uint64_t seed = 1; // the game's random source: the computer players' choices
    std::string diceSeed;   // the secret every roll follows from (hex)
};

/// What the match waits for at a rest point, for the seat on turn: a roll, a pawn, or a die of the
/// pawn whose chooser is open.
struct Offer {
    PawnType turn = PawnType::Red;
    bool roll = false;
    std::vector<int> pawns;
    int chooser = -1;
    std::vector<int> dice;
};

/// One act of a person: roll the dice, pick a marked pawn, or pick a die on the open chooser.
struct Act {
    enum class Kind { Roll, Pawn, Die } kind = Kind::Roll;
    int index = 0; // the pawn (0 to 3) or the die (1 or 2)
};

/// A match between two rest points: the saved match and how many rolls it has had.
struct Position {
    std::string saved;
    long long rolls = 0;
};

/// What playing to the next rest point came to.
struct Advance {
    std::vector<std::string> events; // one JSON object each, as a headless run's --events lines
    Position position;
    bool over = false;
    Offer offer; // when not over
};

/// Runs rooms' matches with the game's own code on one headless engine: each advance puts the process
/// back to a fresh start, loads the room's saved match, applies the act through the engine's input,
/// plays on until a person's seat is waited for (or the match ends) and saves the match again. Nothing
/// of one room stays in the process for the next.
class Referee {
public:
    Referee();
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    /// Starts a match and plays it to its first rest point for a person.
    Advance start(const MatchSetup& setup);
    /// What the saved match waits for.
    std::variant<Offer, std::string> offer(const MatchSetup& setup, const Position& at);
    /// Applies the act of the seat on turn, or names why it is refused. Colours in `computerPlays` are
    /// played by the computer from here on in this advance.
    std::variant<Advance, std::string> act(const MatchSetup& setup, const Position& at, const Act& act,
                                           const std::vector<PawnType>& computerPlays = {});

private:
    struct Run;
    std::unique_ptr<HeadlessGame> game_;
};

} // namespace server
