#include "scenes/scene_common.hpp"

#include "core/object_names.hpp"
#include "match/game_manager.hpp"
#include "platform/engine.hpp"

namespace scenes {

platform::Camera& addMainCamera() {
    auto& object = platform::engine().CreateObject("Main Camera");
    object.setTag("MainCamera");
    object.setLocalPosition({0, 0, -10});
    return object.addComponent<platform::Camera>();
}

GameManager& addGameManager(bool isGamePlay) {
    auto& manager = platform::engine().CreateObject(std::string(names::kGameManager)).addComponent<GameManager>();
    manager.isGamePlay = isGamePlay;
    return manager;
}

} // namespace scenes
