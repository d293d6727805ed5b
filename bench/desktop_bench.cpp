#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "app/game_start.hpp"
#include "platform/ads.hpp"
#include "platform/engine.hpp"
#include "platform/offline_ads.hpp"
#include "platform/preferences.hpp"
#include "platform/sdl/desktop_app.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads_settings.hpp"

// The desktop game in a real window: these need a display (run them under xvfb-run where there is none).
namespace {

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What main does before it opens the window.
std::unique_ptr<platform::Engine> freshGame() {
    scenes::ResetProcessState();
    platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    platform::installAdsSdk(std::make_unique<platform::OfflineAdsSdk>(AdsSettings{}.offline));
    auto engine = std::make_unique<platform::Engine>();
    prepareGame(*engine);
    return engine;
}

/// From nothing to the first frame of the splash on screen: SDL, the window, audio, the scene, its
/// art drawn and the frame shown. Run once, so the art book is as cold as at a real start.
void BM_DesktopFirstFrame(benchmark::State& state) {
    if (!platform::sdl::hasDisplay()) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        {
            auto engine = freshGame();
            platform::sdl::DesktopApp app(*engine, scenes::Splash);
            app.runFrame();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        SDL_Quit();
    }
}
BENCHMARK(BM_DesktopFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A scene shown for ten seconds at the target frame rate: the share of one core the whole process
/// uses (every thread, the mixer's and the graphics driver's included) and the frame rate it keeps.
void BM_DesktopSceneCpu(benchmark::State& state) {
    if (!platform::sdl::hasDisplay()) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    constexpr int kFrames = 600;
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    {
        auto engine = freshGame();
        platform::sdl::DesktopApp app(*engine, static_cast<int>(state.range(0)));
        for (int i = 0; i < 30; ++i) app.runFrame(); // textures made, the scene settled
        for (auto _ : state) {
            const double cpu0 = processCpuSeconds();
            const auto wall0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kFrames; ++i) {
                app.runFrame();
                app.waitForNextFrame();
            }
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            state.counters["cpu_percent"] = (processCpuSeconds() - cpu0) / wall * 100;
            state.counters["fps"] = kFrames / wall;
        }
    }
    SDL_Quit();
}
BENCHMARK(BM_DesktopSceneCpu)
    ->ArgName("scene")
    ->Arg(scenes::MainMenu)
    ->Arg(scenes::Board)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
