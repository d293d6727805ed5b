/*
 * Scores a position by adding weighted terms for each pawn. `evaluate` calls `standing` once for
 * the colour and once for each playing opponent, and `standing` asks `threatOn` about pawns on
 * open track cells. Chances come from a table of the 36 rolls, built at compile time.
 */
#include "match/evaluation.hpp"

#include <algorithm>

namespace ai {

namespace {

constexpr int kFurthestReach = 12;

/// Out of the 36 rolls, those with a die or the sum equal to each distance.
constexpr std::array<int, kFurthestReach + 1> reachingRolls() {
    // Each roll counts once per distance. Distance 3 gets 13: 11 rolls show a three, and 1+2 and
    // 2+1 add up to it. Distance 12 gets only 6+6.
    std::array<int, kFurthestReach + 1> rolls{};
    for (int d = 1; d <= kFurthestReach; ++d)
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) rolls[static_cast<std::size_t>(d)] += a == d || b == d || a + b == d;
    return rolls;
}
constexpr std::array<int, kFurthestReach + 1> kReachingRolls = reachingRolls();

} // namespace

// The order must match `weightsFrom`, the fields of `Weights` and `kWeightNames`, since values are
// paired by position alone.
std::array<double, 10> weightList(const Weights& w) {
    return {w.progress, w.yard, w.home, w.column, w.safe, w.blockade, w.risk, w.riskBase, w.noCapture, w.opponents};
}

Weights weightsFrom(const std::array<double, 10>& l) {
    return {l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]};
}

double reachChance(int cells) {
    if (cells < 1 || cells > kFurthestReach) return 0;
    return kReachingRolls[static_cast<std::size_t>(cells)] / 36.0;
}

// Eleven rolls show a five; 1+4, 2+3 and their reverses add four more.
double entryChance(bool sumOfFive) { return (sumOfFive ? 15 : 11) / 36.0; }

double threatOn(const Position& position, PawnType colour, int cell) {
    const int wrap = position.wrap;
    double threat = 0;
    for (PawnType other : kPlayOrder) {
        if (other == colour || !position.playing[at(other)]) continue;
        const board::Track& track = position.track(other);
        const bool turnsIn = mayTurnIn(position, other);
        bool yardPawn = false;
        for (int slot = 0; slot < position.pawns; ++slot) {
            const int from = position.cell(other, slot);
            yardPawn = yardPawn || from < 1;
            if (!position.onTrack(from)) continue;
            int cells = cell - from;
            // Across the end of the track, a pawn on `wrap - 2` is 5 cells behind cell 3.
            if (cells < 0) cells += wrap;
            if (cells < 1 || cells > kFurthestReach) continue;
            // A pawn that turns into its home column first never gets there.
            int toTurn = track.LastIndexBeforeFinalPath - from;
            if (toTurn < 0) toTurn += wrap;
            if (turnsIn && toTurn < cells) continue;
            threat += kReachingRolls[static_cast<std::size_t>(cells)] / 36.0;
        }
        // Counted once per opponent, however many of its pawns wait in the yard.
        if (yardPawn && cell == track.StartPosition) threat += entryChance(position.rules.sumOfFive);
    }
    return threat;
}

double standing(const Position& position, PawnType colour, const Weights& w) {
    const board::Track& track = position.track(colour);
    double score = 0;
    for (int slot = 0; slot < position.pawns; ++slot) {
        const int cell = position.cell(colour, slot);
        if (cell < 1) {
            score += w.yard;
            continue;
        }
        const int walked = progress(position, colour, cell);
        score += w.progress * walked;
        // The first match decides, so a pawn on a safe cell bears no risk. The summed threat can
        // pass 1 and is capped there.
        if (cell == track.FinalPosition) score += w.home;
        else if (!position.onTrack(cell)) score += w.column;
        else if (position.isSafe(cell)) score += w.safe;
        else score -= w.risk * std::min(1.0, threatOn(position, colour, cell)) * (walked + w.riskBase);
        // Looks only at later slots, so each pair counts once.
        for (int later = slot + 1; later < position.pawns; ++later)
            if (position.onTrack(cell) && position.cell(colour, later) == cell) score += w.blockade;
    }
    if (position.rules.mustCapture && !position.hasCaptured[at(colour)]) score += w.noCapture;
    return score;
}

double evaluate(const Position& position, PawnType colour, const Weights& w) {
    double opponents = 0;
    int count = 0;
    for (PawnType other : kPlayOrder)
        if (other != colour && position.playing[at(other)]) {
            opponents += standing(position, other, w);
            ++count;
        }
    const double own = standing(position, colour, w);
    // Without opponents there is no mean to take, and the division by 0 is avoided.
    return count == 0 ? own : own - w.opponents * opponents / count;
}

} // namespace ai
