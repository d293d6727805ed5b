#pragma once

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"

/// Makes `engine` the game's: every scene registered, and the game's own art as the media the drawing and
/// sound backends use. Every way of starting the game goes through here.
void prepareGame(platform::Engine& engine);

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
