/*
 * Turns a click into a scene load through the game manager cached at start.
 */
#include "shell/dialogs/restart.hpp"

#include <string>
#include <string_view>

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "match/match_caption.hpp"
#include "platform/engine/engine.hpp"

namespace {

constexpr std::string_view kRestarting = "Restarting: a new match begins";

} // namespace

void Restart::Start() {
    gameManager = &GameManager::Find();
    tapTarget_ = gameObject().get<platform::TapTarget>();
}

void Restart::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || !AppController::_isDialogue) return;
    // Announced before the load is requested, and only when the board is the target; a load of
    // another scene gets no caption here.
    if (level == scenes::Board) MatchCaption::Announce(std::string(kRestarting));
    gameManager->LoadScene(level);
}
