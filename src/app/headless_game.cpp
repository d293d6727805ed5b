/*
 * Resets process-wide state, then registers the scenes on the engine made after it.
 */
#include "app/headless_game.hpp"

#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"

HeadlessGame::FreshProcess::FreshProcess() { scenes::ResetProcessState(); }

HeadlessGame::HeadlessGame() { scenes::registerAll(engine.scenes()); }
