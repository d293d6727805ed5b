#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/seat_list.hpp"
#include "board/coin.hpp"
#include "core/match_events.hpp"
#include "core/pawn_type.hpp"
#include "core/player_state.hpp"
#include "support/harness.hpp"

/// Seats in the play order Red, Blue, Yellow, Green.
using Seats = SeatList;

inline constexpr PlayerState U = PlayerState::User;
inline constexpr PlayerState C = PlayerState::Cpu;
inline constexpr PlayerState N = PlayerState::None;

inline constexpr PawnType R = PawnType::Red;
inline constexpr PawnType B = PawnType::Blue;
inline constexpr PawnType Y = PawnType::Yellow;
inline constexpr PawnType G = PawnType::Green;

/// A match on the board scene with positions set up by hand. Every match event is recorded, so a test can
/// wait for a dispatch or read which pawn the computer chose.
class BoardTest : public ::testing::Test {
public:
    BoardTest();
    ~BoardTest() override;

    /// Takes the seats as the seat screen does (seats, player count, finish flags), loads the board and
    /// runs its first frame. Red is on turn; a computer Red has started rolling.
    void start(Seats seats);

    Coin& pawn(PawnType colour, int index) const;
    /// Puts the pawn on `cell` as if it had walked there: idle, exactly on the tile, in its home column
    /// when the cell lies above the track. A cell of 0 or less puts it back on its yard spot.
    void place(PawnType colour, int index, int cell);
    /// Puts two pawns of a colour on `cell` and has the board record their blockade.
    void blockade(PawnType colour, int first, int second, int cell);
    std::vector<int>& table() const;
    /// The scene object name of a pawn, e.g. "RedPawn0".
    static std::string pawnName(PawnType colour, int index);

    /// A human's choice: taps the pawn, then the control of `die` on its chooser.
    void choose(PawnType colour, int index, int die);

    /// The colour on turn rolls `die1` and `die2` (a human's dice are tapped; a computer's roll is
    /// already running) and the frames run until the roll has been dispatched.
    void roll(int die1, int die2);
    /// Runs frames until `count` more events of `kind` have happened; fails the test if they do not
    /// come within `seconds`.
    void waitFor(std::string_view kind, int count = 1, double seconds = 30);
    int eventCount(std::string_view kind) const;
    /// The last event of `kind`; fails the test when there is none.
    const MatchEvent& last(std::string_view kind) const;
    /// Whether any pawn of any colour is marked for a die.
    bool anyMarked() const;

    Harness h;
    std::vector<MatchEvent> events;
};
