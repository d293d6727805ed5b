#include <benchmark/benchmark.h>

#include "app/game_start.hpp"
#include "app/headless_match.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_list.hpp"

namespace {

/// One roll handled by the dispatcher for a human colour with pawns spread over the track: the marks it
/// sets are cleared again each time, as a player's choice would.
void BM_TurnFlowDiceRolled(benchmark::State& state) {
    HeadlessGame game;
    platform::Engine& engine = game.engine;
    platform::HeadlessBackend& backend = game.backend;
    engine.loadSceneNow(scenes::Board);
    backend.step();

    ViewController& board = ViewController::Find();
    GameManager& manager = GameManager::Find();
    const int cells[4] = {9, 23, 40, 0};
    for (int i = 0; i < 4; ++i) {
        Coin& pawn = *board.RedCoins[static_cast<std::size_t>(i)]->get<Coin>();
        pawn.CurrentTilePosition = pawn.TempCurrentTile = cells[i];
    }
    Coin::CurrentTurn = PawnType::Red;
    for (auto _ : state) {
        AppController::DiceRandomNumber = 3;
        AppController::DiceRandomNUmber2 = 4;
        manager.TurnFlowDiceRolled();
        board.AnimationAndInputOff();
    }
    manager.CancelInvoke();
    platform::clearDebugLog();
}
BENCHMARK(BM_TurnFlowDiceRolled);

/// A whole match between four computer seats on the virtual clock, a new seed each time.
void BM_HeadlessMatch(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long frames = 0;
    for (auto _ : state) {
        HeadlessMatchOptions options;
        options.seed = seed++;
        const HeadlessMatchSummary summary = runHeadlessMatches(options);
        frames += summary.frames;
        benchmark::DoNotOptimize(summary.turns);
        platform::clearDebugLog();
    }
    state.counters["frames/match"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond);

/// Four computer seats play on from one rest point (a turn handed over, a roll or a choice waiting) to
/// the next, where the match is saved: what a server that keeps a match pays for each move.
void BM_RestToRest(benchmark::State& state) {
    saved_match::install(std::make_unique<platform::MemoryPreferenceStorage>());
    HeadlessGame game;
    game.engine.setPresenting(false); // a server shows nothing
    std::uint64_t seed = 1;
    const auto startMatch = [&] {
        platform::random().seed(seed++);
        applySeats({PlayerState::Cpu, PlayerState::Cpu, PlayerState::Cpu, PlayerState::Cpu});
        game.engine.loadSceneNow(scenes::Board);
        game.backend.step();
    };
    startMatch();
    long long frames = 0;
    for (auto _ : state) {
        const long long saves = saved_match::saveCount();
        while (saved_match::saveCount() == saves) {
            game.backend.step();
            ++frames;
            if (AppController::IsGameOver) {
                state.PauseTiming();
                startMatch();
                state.ResumeTiming();
            }
        }
    }
    state.counters["frames/rest point"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    saved_match::install(nullptr);
    platform::clearDebugLog();
}
BENCHMARK(BM_RestToRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
