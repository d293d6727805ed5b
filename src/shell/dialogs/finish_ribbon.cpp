/*
 * Writes the label from the colour's position in the finishing order; `order` and `label` must be
 * set before it is enabled.
 */
#include "shell/dialogs/finish_ribbon.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "match/placings.hpp"
#include "platform/engine/ui.hpp"

void FinishRibbon::OnEnable() {
    const std::vector<PawnType> finished = order->Finished();
    const auto at = std::find(finished.begin(), finished.end(), colour);
    const std::string name(colourName(colour));
    // Positions count from 0, so index 1 is passed on as place 2. A colour not in the list shows
    // its name alone.
    label->get<platform::TextElement>()->text =
        at == finished.end() ? name : name + ": " + placeName(static_cast<std::size_t>(at - finished.begin()) + 1);
}
