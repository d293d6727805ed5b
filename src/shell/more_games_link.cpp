/*
 * Checks for a click every frame rather than waiting for an event; `Update` hands it to `Clicked`,
 * which opens the address as it stands.
 */
#include "shell/more_games_link.hpp"

#include "core/utility.hpp"
#include "platform/app.hpp"
#include "platform/scene_object.hpp"
#include "platform/tap_target.hpp"

void MoreGamesLink::Clicked() { platform::App::OpenURL(moreGamesLink); }

void MoreGamesLink::Update() {
    if (Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) Clicked();
}
