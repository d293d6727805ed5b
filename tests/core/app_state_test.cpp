/*
 * Checks that the static names spread over several classes share one process-wide record,
 * core::appState, and that scenes::ResetProcessState brings the state back to its defaults. The
 * first test writes through one name and reads through another; the second changes many values,
 * resets, and compares.
 */
#include "core/app_state.hpp"

#include <gtest/gtest.h>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "scenes/process_state.hpp"
#include "setup/scene_manager.hpp"
#include "setup/user_selection.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/flow/terminate_scene.hpp"

namespace {

class AppStateRecord : public ::testing::Test {
protected:
    // The state outlives a test, so it is reset even after a failure; otherwise the next test
    // would start from these values.
    void TearDown() override { scenes::ResetProcessState(); }
};

TEST_F(AppStateRecord, TheGamesNamesReadAndWriteTheOneRecord) {
    UserSelection::BluePlayerState = PlayerState::Cpu;
    EXPECT_EQ(AppController::seatOf(PawnType::Blue), PlayerState::Cpu);
    EXPECT_EQ(core::appState.BluePlayerState, PlayerState::Cpu);

    // seatOf returns a reference, so assigning to the call changes the seat itself.
    AppController::seatOf(PawnType::Green) = PlayerState::None;
    EXPECT_EQ(UserSelection::GreenPlayerState, PlayerState::None);

    Coin::CurrentTurn = PawnType::Yellow;
    AppController::clearedFlag(PawnType::Yellow) = true;
    EXPECT_EQ(core::appState.CurrentTurn, PawnType::Yellow);
    EXPECT_TRUE(AppController::isYellowCleared);
    EXPECT_FALSE(AppController::isRedCleared || AppController::isBlueCleared || AppController::isGreenCleared);
}

TEST_F(AppStateRecord, ResetLeavesNoTraceOfAPlayedProcess) {
    // A field proves the reset only if its value here differs from the default, as openPanels does
    // with 2 against 0.
    AppController::IsGameOver = true;
    AppController::NumOfCoins = 4;
    AppController::TurnOnKilling = false;
    AppController::redUserIcon = platform::Sprite::load("icon/droid");
    Coin::CurrentTurn = PawnType::Blue;
    UserSelection::RedPlayerState = PlayerState::Cpu;
    SceneManager::isSecondTimeAds = true;
    TerminateScene::isRatus = true;
    DialogBoxes::openPanels = 2;
    platform::Screen::targetFrameRate = 30;

    scenes::ResetProcessState();

    // Comparing with a newly built record keeps these checks valid when a default changes.
    const core::AppState fresh;
    EXPECT_EQ(AppController::IsGameOver, fresh.IsGameOver);
    EXPECT_EQ(AppController::NumOfCoins, fresh.NumOfCoins);
    EXPECT_EQ(AppController::TurnOnKilling, fresh.TurnOnKilling);
    EXPECT_FALSE(AppController::redUserIcon);
    EXPECT_EQ(Coin::CurrentTurn, fresh.CurrentTurn);
    EXPECT_EQ(UserSelection::RedPlayerState, fresh.RedPlayerState);
    EXPECT_FALSE(SceneManager::isSecondTimeAds);
    EXPECT_FALSE(TerminateScene::isRatus);
    EXPECT_EQ(DialogBoxes::openPanels, 0);
    EXPECT_EQ(platform::Screen::targetFrameRate, platform::ScreenRequests{}.targetFrameRate);
}

} // namespace
