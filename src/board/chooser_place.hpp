#pragma once

#include "platform/engine/scene_object.hpp"

namespace board {

/// The chooser's bubble, in world units.
inline constexpr float kChooserWidth = 2.4f;
inline constexpr float kChooserHeight = 1.5f;
/// The bubble without its tail, and one die's control on it.
inline constexpr float kChooserBodyWidth = 2.28f;
inline constexpr float kChooserBodyHeight = 1.12f;
inline constexpr float kChooserButton = 0.9f;

/// Puts a pawn's die chooser beside it, on the side away from the board's centre row (the other side
/// where the view has no room there), with its tail towards the pawn, and keeps the whole bubble inside
/// the main camera's view.
void PlaceChooser(platform::SceneObject& chooser, platform::Vec3 pawn);

} // namespace board
