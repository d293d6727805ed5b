/*
 * Reads the cell number from the object's name; a name not starting with a number leaves MyTileId
 * unchanged.
 */
#include "board/tiles_unique_id.hpp"

#include <charconv>

#include "platform/engine/scene_object.hpp"

void TilesUniqueId::Start() {
    const std::string& name = gameObject().name();
    std::from_chars(name.data(), name.data() + name.size(), MyTileId);
}
