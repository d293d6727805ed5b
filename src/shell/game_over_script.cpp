/*
 * Calls `Utility::ShowAds` on each enabling, so enabling the object again calls it again.
 */
#include "shell/game_over_script.hpp"

#include "shell/utility.hpp"

void gameOverScript::OnEnable() { Utility::ShowAds(); }
