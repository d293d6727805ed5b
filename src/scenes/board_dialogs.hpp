#pragma once

#include "platform/scene_object.hpp"

namespace scenes {

/// The board's announcements and dialogs, all hidden when the board starts.
struct BoardDialogs {
    platform::SceneObject* RedWins = nullptr;
    platform::SceneObject* BlueWins = nullptr;
    platform::SceneObject* YellowWins = nullptr;
    platform::SceneObject* GreenWins = nullptr;
    platform::SceneObject* GameOverDialogue = nullptr;
};

/// Adds the four finish announcements and the end-of-match dialog to the board scene being built.
BoardDialogs addBoardDialogs();

} // namespace scenes
