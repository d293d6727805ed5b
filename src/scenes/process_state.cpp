#include "scenes/process_state.hpp"

#include "board/coin.hpp"
#include "match/app_controller.hpp"
#include "match/saved_match.hpp"
#include "platform/camera.hpp"
#include "setup/scene_manager.hpp"
#include "setup/user_selection.hpp"
#include "shell/dialog_boxes.hpp"
#include "shell/terminate_scene.hpp"

namespace scenes {

void ResetProcessState() {
    AppController::ResetToDefaults();
    Coin::CurrentTurn = PawnType::Green;
    UserSelection::RedPlayerState = UserSelection::GreenPlayerState = PlayerState::User;
    UserSelection::BluePlayerState = UserSelection::YellowPlayerState = PlayerState::User;
    platform::Screen::orientation = platform::Screen::Orientation::Portrait;
    platform::Screen::targetFrameRate = 60;
    SceneManager::isSecondTimeAds = false;
    TerminateScene::isRatus = false;
    TerminateScene::instance = nullptr;
    DialogBoxes::openPanels = 0;
    saved_match::clearPending();
}

} // namespace scenes
