#pragma once

#include "scenes/scene_list.hpp"

namespace scenes {

/// Adds the app shell's services to the scene being built, on the objects the scene's builder made:
/// - splash: the advert controller, the screen settings and the splash's decorations;
/// - main menu: the themed background and the theme, music, sound-effects, rate and more-games buttons
///   ("BtnTheme", "BtnMusic", "BtnSound", "BtnRate", "BtnMoreGames"), their plates in the accent colour;
/// - seats and rules: the themed background;
/// - board: the in-game rate-us prompt, shown by "DB" on the main camera.
/// Call it last in the builder.
void addShellServices(SceneNumber scene);

} // namespace scenes
