/*
 * Collects the GUI labels in one list shared by the whole process; beginPass empties it, so labels
 * stay readable until the next pass.
 */
#include "platform/engine/gui.hpp"

namespace platform {
namespace {
std::vector<GuiLabel>& frameLabels() {
    static std::vector<GuiLabel> labels;
    return labels;
}
} // namespace

void Gui::Label(float x, float y, std::string text, const GuiStyle& style) {
    frameLabels().push_back({x, y, std::move(text), style});
}
const std::vector<GuiLabel>& Gui::labels() { return frameLabels(); }
void Gui::beginPass() { frameLabels().clear(); }

} // namespace platform
