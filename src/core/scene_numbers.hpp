#pragma once

namespace scenes {

/// The scene numbers of the app, in build order.
enum SceneNumber : int { Splash = 0, MainMenu = 1, Seats = 2, Rules = 3, Board = 4, HowToPlay = 5 };

} // namespace scenes
