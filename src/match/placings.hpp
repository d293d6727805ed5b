#pragma once

#include <string>
#include <vector>

#include "core/pawn_type.hpp"

/// The places of a match at its end: the colours that finished, in their order, then every seated
/// colour still playing, the one furthest on first (pawns home, then cells walked), in play order on a tie.
std::vector<PawnType> finalPlacings(std::vector<PawnType> finished);

/// "1st", "2nd", "3rd", "4th" for places 1 to 4.
std::string placeName(std::size_t place);
