/*
 * Calls `Utility::ShowAds` each time its object is enabled, keeping no state.
 */
#include "shell/ads/game_over_script.hpp"

#include "core/utility.hpp"

void gameOverScript::OnEnable() { Utility::ShowAds(); }
