#pragma once

#include "core/scene_numbers.hpp"
#include "platform/engine/scenes.hpp"

namespace scenes {

/// Puts every scene builder in the registry.
void registerAll(platform::SceneRegistry& registry);

void buildSplash();
void buildMainMenu();
void buildSeats();
void buildRules();
void buildBoard();
void buildHowToPlay();

} // namespace scenes
