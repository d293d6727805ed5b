/*
 * Mirrors the game manager's blockade table onto a pool of ring objects. Update compares the table
 * with its last copy and, on a change, reassigns the rings from the first and hides the rest.
 */
#include "board/blockade_marks.hpp"

#include "art/palette.hpp"
#include "board/board_layout.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/sprite_renderer.hpp"

namespace {

/// The colour whose blockade stands on `cell`.
PawnType holderOf(int cell) {
    ViewController& registry = ViewController::Find();
    for (PawnType colour : kPlayOrder)
        for (platform::SceneObject* pawn : registry.CoinsOf(colour))
            if (const Coin& coin = *pawn->get<Coin>(); coin.isPathBlocker && coin.CurrentTilePosition == cell)
                return colour;
    // Reached when no blocking pawn stands on the cell; the ring then takes Red's colour.
    return PawnType::Red;
}

} // namespace

void BlockadeMarks::Start() { table_ = &GameManager::Find().blockedIndexes; }

void BlockadeMarks::Update() {
    const std::vector<int>& table = *table_;
    // Colours are also settled only past this point, so a pawn's blocker flag changing alone
    // recolours nothing.
    if (table == shown_) return;
    shown_ = table;
    std::size_t used = 0;
    for (int cell : table) {
        // Entries outside the shared track use up no ring.
        if (cell < 1 || cell > board::kTrackCells || used == rings.size()) continue;
        platform::SceneObject& ring = *rings[used++];
        const platform::Vec3 at = board::cellPlace(cell).position;
        ring.setPosition({at.x, at.y, ring.position().z});
        const auto seat = static_cast<std::size_t>(board::armOf(holderOf(cell)));
        ring.get<platform::SpriteRenderer>()->color = platform::Color::rgb(art::palette::kSeatColours[seat]);
        ring.SetActive(true);
    }
    for (std::size_t i = used; i < rings.size(); ++i) rings[i]->SetActive(false);
}
