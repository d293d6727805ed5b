#include "scenes/board_dialogs.hpp"

#include <string>

#include "art/palette.hpp"
#include "art/sprite_names.hpp"
#include "board/board_layout.hpp"
#include "platform/engine.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace scenes {
namespace {

constexpr int kDialogOrder = 100;

struct Caption {
    std::string text;
    float y;             // from the panel's centre
    std::uint32_t colour; // packed as in the palette
};

/// A hidden panel over the board's centre with a sprite and one line of text.
platform::SceneObject& addPanel(const std::string& name, std::string_view sprite, platform::Vec2 size, Caption caption) {
    platform::Engine& engine = platform::engine();
    platform::SceneObject& panel = engine.CreateObject(name);
    panel.setLocalPosition(board::kBoardCentre);
    panel.addComponent<platform::SpriteRenderer>(platform::Sprite::load(std::string(sprite)), size, kDialogOrder);
    platform::SceneObject& label = engine.CreateObject(name + "Text", &panel);
    label.setLocalPosition({0, caption.y, 0});
    label.addComponent<platform::TextElement>(std::move(caption.text), 1.0f, platform::Color::rgb(caption.colour),
                                              kDialogOrder + 1)
        .bold = true;
    panel.SetActive(false);
    return panel;
}

} // namespace

BoardDialogs addBoardDialogs() {
    BoardDialogs dialogs;
    platform::SceneObject** winners[] = {&dialogs.RedWins, &dialogs.BlueWins, &dialogs.YellowWins, &dialogs.GreenWins};
    for (std::size_t seat = 0; seat < kPlayOrder.size(); ++seat) {
        const std::string colour(colourName(kPlayOrder[seat]));
        *winners[seat] = &addPanel(colour + "Wins", art::sprite::kUiWinner[seat], {12, 3.75f},
                                   {colour + " has finished!", -2.8f, art::palette::kWhite});
    }
    dialogs.GameOverDialogue =
        &addPanel("GameOverDialogue", art::sprite::kUiPanel, {14, 10}, {"Game Over", 2.5f, art::palette::kInk});
    return dialogs;
}

} // namespace scenes
