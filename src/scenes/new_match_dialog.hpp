#pragma once

#include <functional>

#include "platform/engine/scene_object.hpp"

namespace scenes {

/// The question a control that sets up a new match asks while a saved match waits to be continued:
/// "Start a new match? The saved match will be lost.", Yes ("BtnNewMatchYes") giving the saved match up
/// and then doing `then`, No ("BtnNewMatchNo") closing it. Built after the controls beneath it.
platform::SceneObject& addNewMatchQuestion(std::function<void()> then);

} // namespace scenes
