#include "scenes/scene_common.hpp"
#include "scenes/scene_list.hpp"

namespace scenes {

void buildRules() {
    addMainCamera();
    addGameManager();
}

} // namespace scenes
