#include "scenes/board_looks.hpp"

#include <string>

#include "board/board_layout.hpp"
#include "core/pawn_type.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/look_selection.hpp"
#include "setup/show_icons_user_selection.hpp"

namespace scenes {
namespace {

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;

constexpr float kIconPlate = 1.8f;
constexpr int kIconOrder = 12; // over the board's plate, under its pawns

std::size_t seatIndex(PawnType colour) { return static_cast<std::size_t>(board::armOf(colour)); }

/// A shown object of the board the builder has made so far.
SceneObject& boardObject(std::string_view name) { return *platform::engine().Find(name); }

LookSelection& addLook(SceneObject& object, std::string_view look2) {
    auto& look = object.addComponent<LookSelection>();
    look.Look2 = platform::Sprite{std::string(look2)};
    return look;
}

/// Marks `look` as part of `colour`'s seat.
void belongsTo(LookSelection& look, PawnType colour) {
    byColour(colour, look.isRed, look.isBlue, look.isYellow, look.isGreen) = true;
}

/// The seat's icon, as it stood when the board started, on a plate beside its dice on the board's outer side.
void addSeatIcon(PawnType colour, const GameManager& manager) {
    const std::string name(colourName(colour));
    const float yardX = board::yardCentre(colour).x;
    const platform::Vec2 at{yardX + (yardX < 0 ? -2.5f : 2.5f), manager.DiceOf(colour)->position().y};
    SceneObject& plate = ui::sprite(name + "IconPlate", nullptr, at, sprite::kUiButtonRound, {kIconPlate, kIconPlate},
                                    kIconOrder, ui::tint(palette::kSeatColours[seatIndex(colour)]));
    belongsTo(addLook(plate, sprite::kUiButtonRound), colour);
    SceneObject& icon =
        ui::sprite(name + "Icon", &plate, {0, 0}, {}, {kIconPlate * 0.6f, kIconPlate * 0.6f}, kIconOrder + 1);
    auto& display = icon.addComponent<ShowIconsUserSelection>();
    display.isGP = true;
    byColour(colour, display.isRed, display.isBlue, display.isYellow, display.isGreen) = true;
}

} // namespace

void addBoardLooks() {
    addLook(boardObject("Background"), sprite::kBoardBackground2);
    addLook(boardObject("BoardCentre"), sprite::kBoardCentre2);
    for (SceneObject* tile : boardObject("TileParent").children())
        if (tile->get<platform::SpriteRenderer>()->sprite.path == sprite::kCellTrack)
            addLook(*tile, sprite::kCellTrack2);
    const GameManager& manager = GameManager::Find();
    for (PawnType colour : kPlayOrder) {
        const std::size_t seat = seatIndex(colour);
        const std::string name(colourName(colour));
        belongsTo(addLook(boardObject(name + "Yard"), sprite::kYard2[seat]), colour);
        addSeatIcon(colour, manager);
    }
    // The pawns wait hidden until the board starts; each takes the second look of its own colour.
    for (SceneObject* pawn : boardObject("Pawns").children())
        for (std::size_t seat = 0; seat < 4; ++seat)
            if (pawn->get<platform::SpriteRenderer>()->sprite.path == sprite::kPawn[seat])
                addLook(*pawn, sprite::kPawn2[seat]);
}

} // namespace scenes
