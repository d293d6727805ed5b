#include "shell/dialogs/game_over_summary.hpp"

#include <string>
#include <vector>

#include "core/app_controller.hpp"
#include "platform/engine/ui.hpp"

namespace {

constexpr const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};

} // namespace

void GameOverSummary::OnEnable() {
    std::vector<std::string> lines;
    const std::vector<PawnType> finished = order->Finished();
    for (std::size_t i = 0; i < finished.size() && i < std::size(kPlaces); ++i)
        lines.push_back(std::string(kPlaces[i]) + "  " + std::string(colourName(finished[i])));
    std::string playing;
    for (PawnType colour : kPlayOrder)
        if (AppController::SeatOf(colour) != PlayerState::None && !AppController::clearedFlag(colour))
            playing += (playing.empty() ? "" : ", ") + std::string(colourName(colour));
    if (!playing.empty()) lines.push_back("Still playing: " + playing);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < lines.size());
        if (i < lines.size()) rows[i]->get<platform::TextElement>()->text = lines[i];
    }
    choicesBar->SetActive(true);
}
