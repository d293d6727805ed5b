// Times the Hard computer player's move on its slowest kind of position, natively and, built for node, in
// WebAssembly: boards on which every colour plays and every pawn is out on the track, with two different
// dice and no five, so that the most moves are offered and the most replies weighed. Each board's time is
// the least of its runs (what the move costs without the machine's other loads); the mean and the
// slowest board are printed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "match/computer_levels.hpp"
#include "match/position.hpp"

namespace {

struct Board {
    ai::Position position;
    ai::Dice dice;
    std::vector<ai::Move> offered;
};

std::vector<Board> fullBoards(int count) {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> cell(1, board::kTrackCells);
    std::uniform_int_distribution<int> face(1, 6);
    std::vector<Board> boards;
    while (static_cast<int>(boards.size()) < count) {
        Board b;
        b.position.playing = {true, true, true, true};
        for (int safe : board::kSafeCells) b.position.safe[static_cast<std::size_t>(safe)] = true;
        for (auto& colour : b.position.cells)
            for (int& at : colour) at = cell(random);
        b.dice = {face(random), face(random)};
        if (b.dice[0] == 5 || b.dice[1] == 5 || b.dice[0] == b.dice[1] || b.dice[0] + b.dice[1] == 5) continue;
        for (int slot = 0; slot < 4; ++slot)
            for (int die = 1; die <= 2; ++die)
                if (ai::landing(b.position, PawnType::Red, slot, b.dice[static_cast<std::size_t>(die - 1)], true))
                    b.offered.push_back({slot, die});
        if (!b.offered.empty()) boards.push_back(std::move(b));
    }
    return boards;
}

} // namespace

int main() {
    constexpr int kRuns = 20;
    const std::vector<Board> boards = fullBoards(200);
    std::vector<double> least(boards.size(), 1e9);
    double total = 0;
    int checksum = 0;
    for (int run = 0; run < kRuns; ++run)
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const Board& b = boards[i];
            const auto start = std::chrono::steady_clock::now();
            const ai::Move move = ai::chooseHard(b.position, PawnType::Red, b.dice, b.offered, ai::hardWeights());
            const double took =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            checksum += move.slot + move.die;
            least[i] = std::min(least[i], took);
            total += took;
        }
    std::printf("Hard move on a full board: mean %.3f ms, slowest board %.3f ms (%zu boards, %d runs each; %d)\n",
                total / (kRuns * static_cast<double>(boards.size())), *std::max_element(least.begin(), least.end()),
                boards.size(), kRuns, checksum);
    return 0;
}
