#include "scenes/scene_common.hpp"
#include "scenes/scene_list.hpp"

namespace scenes {

void buildSeats() {
    addMainCamera();
    addGameManager();
}

} // namespace scenes
