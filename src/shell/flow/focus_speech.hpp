#pragma once

#include <string>

namespace platform {
class SceneObject;
}

/// What a screen reader says of the control the keyboard focus is on, as a person would name it and
/// with its state: "Red seat: Hard computer", "Pawn 2 on cell 31, can move 3 or 20", "Safe cells: on",
/// "Play button".
std::string focusSpeech(const platform::SceneObject& control);
