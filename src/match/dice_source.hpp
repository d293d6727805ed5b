#pragma once

#include <array>
#include <functional>

/// Where the dice's faces come from. By default the game's one random source draws them; a match
/// server installs its own so that every roll follows from a seed it committed to before the match.
namespace dice_source {

/// Returns the two face indexes (0 to faces - 1) of the next roll.
using Source = std::function<std::array<int, 2>(int faces)>;

/// Installs a source for the rolls that follow; an empty one puts the random source back.
void install(Source source);
/// The two face indexes of the next roll.
std::array<int, 2> nextRoll(int faces);

} // namespace dice_source
