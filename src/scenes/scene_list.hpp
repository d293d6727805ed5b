#pragma once

#include "platform/scenes.hpp"

namespace scenes {

/// The scene numbers of the app.
enum SceneNumber : int { Splash = 0, MainMenu = 1, Seats = 2, Rules = 3, Board = 4, HowToPlay = 5 };

/// Puts every scene builder in the registry.
void registerAll(platform::SceneRegistry& registry);

void buildSplash();
void buildMainMenu();
void buildSeats();
void buildRules();
void buildBoard();
void buildHowToPlay();

} // namespace scenes
