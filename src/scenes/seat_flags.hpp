#pragma once

#include "core/pawn_type.hpp"

namespace scenes {

/// Of a component's four per-seat flags, the one that stands for `colour`.
inline bool& seatFlag(PawnType colour, bool& red, bool& blue, bool& yellow, bool& green) {
    switch (colour) {
    case PawnType::Red: return red;
    case PawnType::Blue: return blue;
    case PawnType::Yellow: return yellow;
    case PawnType::Green: break;
    }
    return green;
}

} // namespace scenes
