/*
 * Ranks a match at its end by adding the seated colours still playing after those that finished.
 * finalPlacings scores each of them with progressOf, which reads the pawns on the live board, and
 * sorts by that score; placeName turns a place into its label.
 */
#include "match/placings.hpp"

#include <algorithm>

#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"

namespace {

/// How far a colour's pawns in play have come: pawns at the goal weigh more than any walk.
int progressOf(PawnType colour) {
    constexpr int kAtGoal = 1000;
    int progress = 0;
    const ViewController::Pawns& pawns = ViewController::Find().CoinsOf(colour);
    for (int i = 0; i < AppController::NumOfCoins && i < static_cast<int>(pawns.size()); ++i) {
        const Coin& pawn = *pawns[static_cast<std::size_t>(i)]->get<Coin>();
        const int cell = pawn.CurrentTilePosition;
        // The length of the shared track, which lets the sums below wrap round. With a track of 52
        // and a start on 14, a pawn on cell 3 counts (3 - 14 + 52) % 52 + 1 = 42; a yard pawn adds
        // nothing.
        const int track = pawn.pawnMovementShiftMovement;
        if (cell >= pawn.FinalPosition) progress += kAtGoal;
        else if (cell > track)
            progress += (pawn.LastIndexBeforeFinalPath - pawn.StartPosition + track) % track + cell - track;
        else if (cell >= 1) progress += (cell - pawn.StartPosition + track) % track + 1;
    }
    return progress;
}

} // namespace

std::vector<PawnType> finalPlacings(std::vector<PawnType> finished) {
    std::vector<std::pair<int, PawnType>> playing;
    for (PawnType colour : kPlayOrder)
        if (AppController::seatOf(colour) != PlayerState::None &&
            std::find(finished.begin(), finished.end(), colour) == finished.end())
            playing.emplace_back(progressOf(colour), colour);
    // Stable, so colours with equal scores stay in the kPlayOrder order they were added in.
    std::stable_sort(playing.begin(), playing.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [progress, colour] : playing) finished.push_back(colour);
    return finished;
}

std::string placeName(std::size_t place) {
    static constexpr const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};
    return place >= 1 && place <= std::size(kPlaces) ? kPlaces[place - 1] : std::to_string(place) + "th";
}
