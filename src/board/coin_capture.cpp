#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/log.hpp"

void Coin::ResetToHome() {
    if (AppController::isMusic) pawnAudio->Play();
    FireWorks->SetActive(true);
    Invoke("ResetFireWork", 1.5);
    CurrentTilePosition = -1;
    gameObject().setPosition(InitialPosition);
    AppController::isCoinKilled = true;
}

void Coin::ResetFireWork() { FireWorks->SetActive(false); }

void Coin::RemoveBlocker() {
    if (!isPathBlocker) return;
    isPathBlocker = false;
    platform::logDebug("Clearing Path");
    Coin& partner = *otherPathBlocker->get<Coin>();
    partner.isPathBlocker = false;
    partner.otherPathBlocker = nullptr;
    otherPathBlocker = nullptr;
    GameManager::Find().blockedIndexes.at(static_cast<std::size_t>(blockedPathIndex)) = 0;
    MatchEvents::emit([&] { return MatchEvent{{"e", "unblock"}, {"colour", colourName(PawnColor)}, {"slot", blockedPathIndex}}; });
}
