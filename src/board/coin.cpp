#include "board/coin.hpp"

#include "board/tiles_unique_id.hpp"
#include "core/app_controller.hpp"

namespace {

/// The tile object of cell `cell` among the children of `tiles`: the first in child order, or null.
platform::SceneObject* firstTileOf(const platform::SceneObject* tiles, std::int32_t cell) {
    if (!tiles) return nullptr;
    for (platform::SceneObject* tile : tiles->children()) {
        const auto* id = tile->get<TilesUniqueId>();
        if (id && id->MyTileId == cell) return tile;
    }
    return nullptr;
}

} // namespace

void Coin::Start() {
    pawnAudio = gameObject().get<platform::AudioSource>();
    if (pawnAudio && !AppController::isMusic) pawnAudio->mute = true;
    InitialPosition = gameObject().position();
}

void Coin::FindCurrentTile() {
    if (platform::SceneObject* tile = firstTileOf(TileParent, TempCurrentTile)) obj = tile;
}

void Coin::AdvanceToNextTile() {
    ++TempCurrentTile;
    if (TempCurrentTile > FinalPosition) {
        // The clamp ends any walk at the goal: the leg is over once TempCurrentTile passes CurrentTilePosition.
        TempCurrentTile = FinalPosition + 1;
        CurrentTilePosition = FinalPosition;
    }
    FindCurrentTile();
}

void Coin::PlaceOnStartCell() {
    TempCurrentTile = CurrentTilePosition = StartPosition;
    if (TileParent) {
        // No early stop: with several tiles of the start cell the last one decides.
        for (platform::SceneObject* tile : TileParent->children()) {
            const auto* id = tile->get<TilesUniqueId>();
            if (id && id->MyTileId == StartPosition) gameObject().setPosition(tile->position());
        }
    }
    FindCurrentTile();
}
