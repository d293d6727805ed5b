#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "match/computer_levels.hpp"
#include "match/position.hpp"

namespace {

struct Case {
    ai::Position position;
    ai::Dice dice;
    std::vector<ai::Move> offered;
};

/// Boards on which every colour plays and every pawn is out on the track, with two different dice and
/// no five: the most moves offered and the most replies to weigh, the Hard player's slowest kind of move.
std::vector<Case> fullBoards(int count) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> cell(1, board::kTrackCells);
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<Case> cases;
    while (static_cast<int>(cases.size()) < count) {
        Case c;
        c.position.playing = {true, true, true, true};
        for (std::size_t safe : board::kSafeCells) c.position.safe[safe] = true;
        for (auto& colour : c.position.cells)
            for (int& at : colour) at = cell(random);
        c.dice = {face(random), face(random)};
        if (c.dice[0] == 5 || c.dice[1] == 5 || c.dice[0] == c.dice[1] || c.dice[0] + c.dice[1] == 5) continue;
        for (int slot = 0; slot < 4; ++slot)
            for (int die = 1; die <= 2; ++die)
                if (ai::landing(c.position, PawnType::Red, slot, c.dice[static_cast<std::size_t>(die - 1)], true))
                    c.offered.push_back({slot, die});
        if (!c.offered.empty()) cases.push_back(std::move(c));
    }
    return cases;
}

/// Hard moves on full boards, each board once an iteration. A board's time is the least of its runs (what
/// the move costs without the machine's other loads); the slowest board's is reported beside the mean.
void BM_HardMoveOnAFullBoard(benchmark::State& state) {
    const std::vector<Case> cases = fullBoards(200);
    std::vector<double> least(cases.size(), 1e9);
    for (auto _ : state)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ai::chooseHard(c.position, PawnType::Red, c.dice, c.offered, ai::hardWeights()));
            const double took =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            least[i] = std::min(least[i], took);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases.size()));
    state.counters["slowest_move_us"] = *std::max_element(least.begin(), least.end());
    state.counters["mean_move_us"] = benchmark::Counter(static_cast<double>(state.iterations() * cases.size()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HardMoveOnAFullBoard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
