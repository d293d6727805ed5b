/*
 * Pairs scene numbers with the functions that build those scenes; a new scene needs its own line
 * here.
 */
#include "scenes/scene_list.hpp"

namespace scenes {

void registerAll(platform::SceneRegistry& registry) {
    registry.add(Splash, buildSplash);
    registry.add(MainMenu, buildMainMenu);
    registry.add(Seats, buildSeats);
    registry.add(Rules, buildRules);
    registry.add(Board, buildBoard);
    registry.add(HowToPlay, buildHowToPlay);
}

} // namespace scenes
