#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/image.hpp"

namespace art {

/// One sprite of the catalogue: its path and the code that draws it.
struct SpriteEntry {
    std::string path;
    std::function<Image()> build;
};
using SpriteTable = std::vector<SpriteEntry>;

// Each adds its group of sprites to the table.
void addBoardArt(SpriteTable& table);  // board plates, centre, cells, yards
void addPawnArt(SpriteTable& table);   // both pawn looks
void addDiceArt(SpriteTable& table);   // faces, rolling die, pad, glow
void addEffectArt(SpriteTable& table); // turn glows, fireworks
void addUiArt(SpriteTable& table);     // buttons, panels, switches, logo, winner badges
void addIconArt(SpriteTable& table);   // icon glyphs
void addScreenArt(SpriteTable& table); // theme backgrounds, splash, adverts

/// The whole catalogue, in a fixed order.
const SpriteTable& spriteTable();

} // namespace art
