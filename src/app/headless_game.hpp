#pragma once

#include "platform/engine.hpp"
#include "platform/headless/headless_backend.hpp"

/// The game as simulations, scene dumps, tests and benchmarks start it: every process-wide value at its
/// program-start default, then an engine with every scene registered on the headless backend.
class HeadlessGame {
public:
    HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

private:
    // Runs before the engine is made.
    struct FreshProcess {
        FreshProcess();
    } fresh_;

public:
    platform::Engine engine;
    platform::HeadlessBackend backend{engine};
};
