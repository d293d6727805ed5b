#include "match/computer_levels.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "board/track_path.hpp"
#include "match/hard_weights.hpp"

namespace ai {

namespace {

constexpr int kCaptureBonus = 20;
constexpr int kHomeBonus = 10;
constexpr int kFurthestReach = 12;

/// Where the move ends, or nothing when it cannot be made on the copy.
std::optional<int> target(const Position& position, PawnType colour, const Move& move, const Dice& dice) {
    if (position.cell(colour, move.slot) < 1) return position.track(colour).StartPosition;
    const int cells = dice[static_cast<std::size_t>(move.die - 1)];
    return landing(position, colour, move.slot, cells, false);
}

bool captures(const Position& position, PawnType colour, const Move& move, const Dice& dice) {
    const std::optional<int> to = target(position, colour, move, dice);
    if (!to || !capturable(position, *to)) return false;
    for (PawnType other : kPlayOrder)
        if (other != colour)
            for (int cell : position.cells[at(other)])
                if (cell == *to) return true;
    return false;
}

/// The moves a roll's dispatch would offer on the copy: entries while a five can bring a pawn out,
/// otherwise each die for each pawn on its way whose path is free.
/// At most a few moves: four pawns, two dice each.
class Moves {
public:
    void push_back(const Move& move) { moves_.at(count_++) = move; }
    bool empty() const { return count_ == 0; }
    const Move* begin() const { return moves_.data(); }
    const Move* end() const { return moves_.data() + count_; }

private:
    std::array<Move, 8> moves_{};
    std::size_t count_ = 0;
};

Moves movesOf(const Position& position, PawnType colour, const Dice& dice) {
    Moves moves;
    const int start = position.track(colour).StartPosition;
    const bool sumOfFive = position.rules.sumOfFive && dice[0] >= 1 && dice[1] >= 1 && dice[0] + dice[1] == 5;
    const int entryDie = dice[0] == 5 ? 1 : dice[1] == 5 ? 2 : sumOfFive ? 1 : 0;
    if (entryDie != 0 && !blockadeOn(position, start))
        for (int slot = 0; slot < position.pawns; ++slot)
            if (position.cell(colour, slot) < 1) moves.push_back({slot, entryDie});
    if (!moves.empty()) return moves;
    for (int slot = 0; slot < position.pawns; ++slot) {
        const int cell = position.cell(colour, slot);
        if (cell < 1 || cell >= position.track(colour).FinalPosition) continue;
        for (int die = 1; die <= 2; ++die) {
            const int cells = dice[static_cast<std::size_t>(die - 1)];
            if (cells >= 1 && landing(position, colour, slot, cells, true)) moves.push_back({slot, die});
        }
    }
    return moves;
}

/// The score of the position for `colour` once the colours after it have rolled: for each of them and
/// each of the 36 rolls, the capture of one of its pawns that hurts it most, where the roll allows one.
double expectedAfterReplies(const Position& position, PawnType colour, const Weights& weights) {
    const double now = evaluate(position, colour, weights);
    double expected = now;
    const auto own = position.cells[at(colour)];
    const CellMarks blocked = blockades(position);
    auto isOwn = [&](int cell) {
        return capturable(position, cell) && std::find(own.begin(), own.end(), cell) != own.end();
    };

    const auto turn =
        static_cast<std::size_t>(std::find(kPlayOrder.begin(), kPlayOrder.end(), colour) - kPlayOrder.begin());
    for (std::size_t next = 1; next < kPlayOrder.size(); ++next) {
        const PawnType other = kPlayOrder[(turn + next) % kPlayOrder.size()];
        if (!position.playing[at(other)]) continue;
        // The captures within its reach: which pawn, after how many cells (0 for an entry), and what they leave.
        struct Reply {
            int slot;
            int cells;
            double score;
        };
        // Each pawn reaches each of the colour's pawns at most once, or enters onto them.
        std::array<Reply, 4 * 4> replies{};
        std::size_t count = 0;
        const board::Track& track = position.track(other);
        for (int slot = 0; slot < position.pawns; ++slot) {
            int cell = position.cell(other, slot);
            auto reply = [&](int to, int cells) {
                Position after = position;
                place(after, other, slot, to);
                replies.at(count++) = {slot, cells, evaluate(after, colour, weights)};
            };
            if (cell < 1) {
                if (isOwn(track.StartPosition) && !blocked[static_cast<std::size_t>(track.StartPosition)])
                    reply(track.StartPosition, 0);
                continue;
            }
            const bool turnsIn = mayTurnIn(position, other);
            for (int cells = 1; cells <= kFurthestReach && cell != track.FinalPosition; ++cells) {
                cell = board::nextCell(track, position.wrap, cell, turnsIn);
                if (position.onTrack(cell) && blocked[static_cast<std::size_t>(cell)]) break;
                if (isOwn(cell)) reply(cell, cells);
            }
        }
        if (count == 0) continue;
        const bool sumOfFive = position.rules.sumOfFive;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                double worst = now;
                for (std::size_t k = 0; k < count; ++k) {
                    const Reply& r = replies[k];
                    const bool reached = r.cells == 0 ? a == 5 || b == 5 || (sumOfFive && a + b == 5)
                                                      : r.cells == a || r.cells == b || r.cells == a + b;
                    if (reached) worst = std::min(worst, r.score);
                }
                expected += (worst - now) / 36.0;
            }
    }
    return expected;
}

/// The best score `colour` can reach from the copy with the dice left to it, one move deep.
double bestFollowUp(const Position& position, PawnType colour, const Dice& dice, const Weights& weights) {
    double best = -std::numeric_limits<double>::infinity();
    for (const Move& move : movesOf(position, colour, dice)) {
        Position after = position;
        Dice left = dice;
        apply(after, colour, move, left);
        best = std::max(best, expectedAfterReplies(after, colour, weights));
    }
    return best == -std::numeric_limits<double>::infinity() ? expectedAfterReplies(position, colour, weights) : best;
}

} // namespace

Weights& hardWeights() {
    static Weights weights = kTunedWeights;
    return weights;
}

MoveOutcome apply(Position& position, PawnType colour, const Move& move, Dice& dice) {
    const bool entering = position.cell(colour, move.slot) < 1;
    const std::optional<int> to = target(position, colour, move, dice);
    if (!to) return {};
    if (entering) {
        // As the pawn's entry uses them: a five, else both dice of a sum of five.
        if (dice[0] == 5) dice[0] = 0;
        else if (dice[1] == 5) dice[1] = 0;
        else dice = {0, 0};
    } else {
        dice[static_cast<std::size_t>(move.die - 1)] = 0;
    }
    const MoveOutcome outcome = place(position, colour, move.slot, *to);
    const int bonus = outcome.captured > 0 ? (position.rules.captureBonus ? kCaptureBonus : 0)
                                           : (outcome.home && position.rules.homeBonus ? kHomeBonus : 0);
    if (bonus > 0) {
        if (dice[0] == 0) dice[0] = bonus;
        else if (dice[1] == 0) dice[1] = bonus;
    }
    return outcome;
}

Move chooseEasy(const Position& position, PawnType colour, const Dice& dice, std::span<const Move> offered) {
    // A colour that may go home only after a capture takes one: otherwise it could circle for ever.
    if (position.rules.mustCapture && !position.hasCaptured[at(colour)])
        for (const Move& move : offered)
            if (captures(position, colour, move, dice)) return move;
    std::optional<Move> chosen;
    int behind = std::numeric_limits<int>::max();
    for (const Move& move : offered) {
        if (captures(position, colour, move, dice)) continue;
        const int walked = progress(position, colour, position.cell(colour, move.slot));
        if (walked < behind) {
            behind = walked;
            chosen = move;
        }
    }
    return chosen.value_or(offered.front()); // every offered move captures
}

Move chooseHard(const Position& position, PawnType colour, const Dice& dice, std::span<const Move> offered,
                const Weights& weights) {
    Move chosen = offered.front();
    double best = -std::numeric_limits<double>::infinity();
    for (const Move& move : offered) {
        Position after = position;
        Dice left = dice;
        apply(after, colour, move, left);
        const double score = bestFollowUp(after, colour, left, weights);
        if (score > best) {
            best = score;
            chosen = move;
        }
    }
    return chosen;
}

} // namespace ai
