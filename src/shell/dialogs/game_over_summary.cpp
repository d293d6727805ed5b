/*
 * Fills the result rows from the final placings when enabled, then shows the choices bar. `order`,
 * the rows and the bar must be set by then.
 */
#include "shell/dialogs/game_over_summary.hpp"

#include <string>
#include <vector>

#include "core/app_controller.hpp"
#include "match/placings.hpp"
#include "platform/engine/ui.hpp"

void GameOverSummary::OnEnable() {
    const std::vector<PawnType> places = finalPlacings(order->Finished());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With four rows and three places the fourth row is hidden; hiding also clears a row left
        // over from an earlier showing.
        rows[i]->SetActive(i < places.size());
        if (i >= places.size()) continue;
        const PawnType colour = places[i];
        const bool person = AppController::seatOf(colour) == PlayerState::User;
        rows[i]->get<platform::TextElement>()->text =
            placeName(i + 1) + ": " + std::string(colourName(colour)) + (person ? "  (You)" : "");
    }
    choicesBar->SetActive(true);
}
