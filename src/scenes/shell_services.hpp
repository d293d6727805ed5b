#pragma once

#include "core/scene_numbers.hpp"

namespace scenes {

/// Adds the app shell's services to the scene being built, on the objects the scene's builder made:
/// - splash: the advert controller, the screen settings and the splash's decorations;
/// - main menu: the themed background and the theme, music, sound-effects, rate and more-games buttons
///   ("BtnTheme", "BtnMusic", "BtnSound", "BtnRate", "BtnMoreGames"), their plates in the accent colour;
/// - seats, rules and how to play: the themed background; on the rules screen also the settings gear ("BtnSettings");
/// - board: the in-game rate-us prompt, shown by "DB" on the main camera, and the board's own quiet music
///   on "BtnBoardMusic", which mutes it for this board alone; while the music switch is off the board has
///   neither the music nor the button.
/// Every scene but the splash also gets keyboard play ("Keyboard", whose ring of focus is "FocusRing").
/// Call it last in the builder.
void addShellServices(SceneNumber scene);

} // namespace scenes
