/*
 * Creates the main camera and the game manager for scene builders, handing back the component so
 * the caller can adjust it.
 */
#include "scenes/scene_common.hpp"

#include "core/object_names.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "scenes/scene_layout.hpp"

namespace scenes {

platform::Camera& addMainCamera() {
    auto& object = platform::engine().CreateObject("Main Camera");
    object.setTag("MainCamera");
    object.setLocalPosition({0, 0, -10});
    auto& camera = object.addComponent<platform::Camera>();
    // `layOut` finds this component through the main camera, so it must exist by then.
    object.addComponent<SceneLayout>();
    return camera;
}

GameManager& addGameManager(bool isGamePlay) {
    auto& manager = platform::engine().CreateObject(std::string(names::kGameManager)).addComponent<GameManager>();
    manager.isGamePlay = isGamePlay;
    return manager;
}

} // namespace scenes
