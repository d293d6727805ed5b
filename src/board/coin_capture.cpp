#include <vector>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/services/log.hpp"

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
    otherPathBlocker = nullptr;
    platform::logDebug("Clearing Path");
    // A pawn in its yard with an old mark clears only its own.
    if (CurrentTilePosition < 1) return;
    std::vector<Coin*> partners;
    for (platform::SceneObject* pawn : ViewController::Find().CoinsOf(PawnColor)) {
        Coin& other = *pawn->get<Coin>();
        if (&other != this && other.isPathBlocker && other.blockedPathIndex == blockedPathIndex &&
            other.CurrentTilePosition == CurrentTilePosition)
            partners.push_back(&other);
    }
    if (partners.size() >= 2) {
        // Two pawns stay behind: the blockade stays, its pawns naming each other.
        for (Coin* stays : partners)
            if (stays->otherPathBlocker == &gameObject())
                stays->otherPathBlocker = &(stays == partners[0] ? partners[1] : partners[0])->gameObject();
        return;
    }
    for (Coin* partner : partners) {
        partner->isPathBlocker = false;
        partner->otherPathBlocker = nullptr;
    }
    // A slot an old mark still names may hold another blockade by now.
    int& slot = GameManager::Find().blockedIndexes.at(static_cast<std::size_t>(blockedPathIndex));
    if (slot != CurrentTilePosition) return;
    slot = 0;
    MatchEvents::emit("unblock", [&] {
        return MatchEvent{{"colour", colourName(PawnColor)}, {"slot", blockedPathIndex}};
    });
}
