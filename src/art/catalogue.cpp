/*
 * Builds the sprite table on first use by running each group's function in turn, then returns that
 * same table.
 */
#include "art/catalogue.hpp"

namespace art {

const SpriteTable& spriteTable() {
    static const SpriteTable table = [] {
        SpriteTable t;
        addBoardArt(t);
        addPawnArt(t);
        addDiceArt(t);
        addEffectArt(t);
        addUiArt(t);
        addIconArt(t);
        addScreenArt(t);
        return t;
    }();
    return table;
}

} // namespace art
