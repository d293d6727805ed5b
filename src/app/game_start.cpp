/*
 * Readies an engine for play, and builds the headless game on process state reset before that
 * engine exists.
 */
#include "app/game_start.hpp"

#include "app/art_media.hpp"
#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"

HeadlessGame::FreshProcess::FreshProcess() { scenes::ResetProcessState(); }

void prepareGame(platform::Engine& engine) {
    installArtMedia();
    scenes::registerAll(engine.scenes());
}

HeadlessGame::HeadlessGame() { prepareGame(engine); }
