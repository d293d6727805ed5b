#pragma once

#include "platform/engine/camera.hpp"
#include "platform/engine/scene_object.hpp"

class GameManager;

namespace scenes {

/// The main camera every scene with tap controls needs: the object "Main Camera", tagged "MainCamera",
/// with the scene's `SceneLayout`.
platform::Camera& addMainCamera();
/// The object "GameManager" every scene that changes scene holds.
GameManager& addGameManager(bool isGamePlay = false);

} // namespace scenes
