#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"

/// A board cell: its number is its object's name read as a decimal integer.
class TilesUniqueId : public platform::Component {
public:
    std::int32_t MyTileId = 0;
    bool isVertical = false; // pawns sharing the cell are spread vertically

protected:
    void Start() override;
};
