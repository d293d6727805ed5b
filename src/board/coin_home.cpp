/*
 * Settles what happens when a pawn's walk ends on its goal cell. It starts the fireworks, counts
 * the colour's pawns at home, and from that picks a single homecoming, a finished colour or the
 * end of the match. EndLeg calls it before AfterMovementTurnCheck, so the flags set here are
 * already in place for the turn check.
 */
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/log.hpp"

namespace {

/// True when no colour but `finished` is a human seat still playing.
bool noOtherHumanPlaying(PawnType finished) {
    for (PawnType colour : kPlayOrder)
        if (colour != finished && !AppController::clearedFlag(colour) &&
            AppController::seatOf(colour) == PlayerState::User)
            return false;
    return true;
}

} // namespace

void Coin::ReachedHome() {
    if (CurrentTilePosition != FinalPosition) return;
    platform::logDebug("Reached Home");
    FireWorks->SetActive(true);
    Invoke("ResetFireWork", 1.5);
    AppController::isReachedHome = true;

    const auto& pawns = ViewController::Find().CoinsOf(PawnColor);
    int home = 0;
    // Pawns beyond NumOfCoins stay hidden in the yard and would keep the colour from ever
    // finishing if they counted.
    for (int i = 0; i < AppController::NumOfCoins; ++i)
        if (pawns[static_cast<std::size_t>(i)]->get<Coin>()->CurrentTilePosition == FinalPosition) ++home;

    if (home < AppController::NumOfCoins) {
        // Only a person's homecoming may ask them to rate the game.
        if (AppController::seatOf(PawnColor) == PlayerState::User)
            platform::engine().SendMessage(platform::Camera::main()->gameObject(), "DB");
    } else {
        AppController::clearedFlag(PawnColor) = true;
        // Raised before the test below, which needs this colour counted: with numberOfPlayers 4
        // and playersLeft now 3, 4 - 3 <= 1 ends the match.
        ++AppController::playersLeft;
        MatchEvents::emit("finish", [&] { return MatchEvent{{"colour", colourName(PawnColor)}}; });
        if (AppController::numberOfPlayers - AppController::playersLeft <= 1 || noOtherHumanPlaying(PawnColor)) {
            GameOverDialogue->SetActive(true);
            AppController::IsGameOver = true;
            saved_match::forget();
            MatchEvents::emit("over", [] { return MatchEvent{}; });
        } else {
            AnnouncementOf(PawnColor).SetActive(true);
        }
    }
    gameObject().get<platform::TapTarget>()->setEnabled(false);
}
