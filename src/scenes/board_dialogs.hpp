#pragma once

#include "platform/engine/scene_object.hpp"

namespace scenes {

/// The board's announcements and dialogs, all hidden when the board starts.
struct BoardDialogs {
    platform::SceneObject* RedWins = nullptr;
    platform::SceneObject* BlueWins = nullptr;
    platform::SceneObject* YellowWins = nullptr;
    platform::SceneObject* GreenWins = nullptr;
    platform::SceneObject* GameOverDialogue = nullptr;
};

/// Adds to the board scene being built, after its match objects: the caption that tells the match
/// ("Caption"), the four finish announcements, the
/// end-of-match dialog, the pause button with its dialog, the back key (which opens and closes the
/// pause dialog), the music button beside the pause button ("BtnBoardMusic"), the seats' icons and the
/// board looks.
BoardDialogs addBoardDialogs();

} // namespace scenes
