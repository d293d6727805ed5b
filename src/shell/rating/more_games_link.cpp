/*
 * Looks up the tap target anew each frame, so no pointer is kept, and opens the stored address on
 * a click.
 */
#include "shell/rating/more_games_link.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/app.hpp"

void MoreGamesLink::Clicked() { platform::App::OpenURL(moreGamesLink); }

void MoreGamesLink::Update() {
    if (Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) Clicked();
}
