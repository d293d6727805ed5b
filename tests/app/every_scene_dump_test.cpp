/*
 * Loads scenes one at a time, turns each into a JSON dump and checks it against a hand-written
 * list of objects the scene has to hold. The table at the end supplies one SceneContent per scene,
 * and GoogleTest runs the single test body once for each. Every run first resets the process-wide
 * state, so the result does not depend on which scene ran before. The lists are a minimum: extra
 * objects in a dump are accepted, while a missing object, a wrong active flag or a number of main
 * cameras other than one fails the scene.
 */
#include "app/scene_dump.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"

namespace {

using nlohmann::json;

/// An object a scene must hold, with one of its components and its own active flag after the first frame.
struct KeyObject {
    // Does not have to be unique in a list. The board names GameOverDialogue twice, once for each
    // of two components it must have.
    const char* name;
    // Compared as exact text, including case, with the entries of the object's "components" array
    // in the dump.
    const char* component;
    // Because the flag is the object's own, a list can hold a dialog that starts switched off,
    // such as QuitDialog, next to buttons such as BtnYes that are marked active.
    bool active;
};

// One test parameter: a scene and what to look for in it.
struct SceneContent {
    // Serves as the argument of dumpScene and as the end of the test's name, so two entries must
    // not share a number: GoogleTest refuses duplicate test names.
    int scene;
    // Checked in the order given. The first object that cannot be found ends the run for this
    // scene, so the later ones are then not reported.
    std::vector<KeyObject> objects;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SceneContent. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const SceneContent& c, std::ostream* os) { *os << "scene " << c.scene; }

// Adds nothing to the base class, which supplies GetParam(). It exists to give the tests and the
// table below a common name.
class EverySceneDump : public ::testing::TestWithParam<SceneContent> {};

// Uses ASSERT where later lines would be invalid after a failure and EXPECT elsewhere, so that one
// run reports as many differences as it can.
TEST_P(EverySceneDump, HoldsTheSceneKeyObjects) {
    // Has to come before the dump. All scenes run in one process, and state left by an earlier
    // test could change which objects are active here.
    scenes::ResetProcessState();
    const SceneContent& content = GetParam();
    const json dump = dumpScene(content.scene);
    // Guards the lookup of "objects" below: dump is const, and operator[] on a const JSON object
    // is undefined for a key that is not there. On failure the whole dump is printed, which shows
    // what came back instead.
    ASSERT_TRUE(dump.contains("objects")) << dump.dump();
    EXPECT_EQ(dump["scene"], content.scene);
    // A reference and not a copy, so the iterators found below and the end() they are compared
    // with belong to the same array.
    const json& objects = dump["objects"];
    for (const KeyObject& key : content.objects) {
        // Name and component have to match on the same object. An object with the right name but
        // without the component is passed over and the search goes on, so several objects may
        // share a name. If more than one fits, the first in dump order is used.
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const json& o) {
            const json& list = o["components"];
            // The C strings are compared with the JSON values by their text, not by their address.
            // The component list is searched only when the name already matches.
            return o["name"] == key.name && std::find(list.begin(), list.end(), key.component) != list.end();
        });
        // Must stop the test, because the next line dereferences the iterator and end() points to
        // no object.
        ASSERT_NE(found, objects.end()) << key.name << " with " << key.component;
        // A wrong flag does not end the loop, so all wrong flags of a scene show up in one run,
        // each with the object's name.
        EXPECT_EQ((*found)["active"], key.active) << key.name;
    }
    // Counts by tag and not by name, so a camera may be called anything. Its active flag plays no
    // part, so a second camera that is switched off would still be counted.
    const auto cameras =
        std::count_if(objects.begin(), objects.end(), [](const json& o) { return o["tag"] == "MainCamera"; });
    // Both none and two are failures.
    EXPECT_EQ(cameras, 1);
}

// The first argument and the lambda at the end build the test names: a scene numbered 4 becomes
// Scenes/EverySceneDump.HoldsTheSceneKeyObjects/Scene4. The lambda may return only letters, digits
// and underscores, which is why there is no space as in PrintTo. To cover another scene, add a
// SceneContent here; the test body needs no change.
INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneDump,
                         ::testing::Values(SceneContent{scenes::Splash,
                                                        {{"GameManager", "GameManager", true},
                                                         {"Splash", "SplashScript", true}}},
                                           SceneContent{scenes::MainMenu,
                                                        {{"GameManager", "GameManager", true},
                                                         {"BtnPlay", "SceneManager", true},
                                                         {"BtnRules", "SceneManager", true},
                                                         {"BtnQuit", "ExitDialogue", true},
                                                         {"BtnLook1", "LookSelection", true},
                                                         {"BtnLook2", "LookSelection", true},
                                                         {"BtnTheme", "TapTarget", true},
                                                         {"BtnMusic", "TapTarget", true},
                                                         {"BtnSound", "TapTarget", true},
                                                         {"BtnRate", "TapTarget", true},
                                                         {"BtnMoreGames", "TapTarget", true},
                                                         {"MenuEscape", "TerminateScene", true},
                                                         {"RateUsDialog", "RateUsDialogMark", false},
                                                         {"BtnLater", "btnCancelMainMenu", true},
                                                         {"BtnExit", "QuitApp", true},
                                                         {"QuitDialog", "DialogBoxes", false},
                                                         {"QuitLabel", "_text", true},
                                                         {"BtnYes", "mainMenueBtnQuit", true},
                                                         {"BtnNo", "QuitDialogCancel", true}}},
                                           SceneContent{scenes::Seats,
                                                        {{"GameManager", "GameManager", true},
                                                         {"SeatRed", "UserSelection", true},
                                                         {"SeatBlue", "UserSelection", true},
                                                         {"SeatYellow", "UserSelection", true},
                                                         {"SeatGreen", "UserSelection", true},
                                                         {"Icon", "ShowIconsUserSelection", true},
                                                         {"Coins1", "NumberOfCoins", true},
                                                         {"Coins4", "NumberOfCoins", true},
                                                         {"BtnPlay", "ExitDialogue", false},
                                                         {"LineUp", "SpriteRenderer", false},
                                                         {"LineUpRed", "OnPlayUsers", true},
                                                         {"Users", "Animator", true},
                                                         {"BtnStart", "SceneManager", true},
                                                         {"Warning", "DialogOn", false},
                                                         {"Escape", "EscapeScript", true}}},
                                           SceneContent{scenes::Rules,
                                                        {{"GameManager", "GameManager", true},
                                                         {"SixBringsCoinOut", "SixBringsCoinOut", true},
                                                         {"SixGivesTurn", "SixGivesTurn", true},
                                                         {"KillOpponent", "KillOpponent", true},
                                                         {"KillingTurn", "KillingTurn", true},
                                                         {"SafeCells", "SafeCells", true},
                                                         {"TurnOnHome", "TurnOnHome", true},
                                                         {"BtnBack", "SceneManager", true},
                                                         {"BtnHowToPlay", "SceneManager", true},
                                                         {"Escape", "EscapeScript", true}}},
                                           SceneContent{scenes::HowToPlay,
                                                        {{"GameManager", "GameManager", true},
                                                         {"Main Camera", "SceneLayout", true},
                                                         {"PanelAim", "SpriteRenderer", true},
                                                         {"PanelHome", "SpriteRenderer", true},
                                                         {"BtnClose", "SceneManager", true},
                                                         {"Escape", "EscapeScript", true}}},
                                           SceneContent{scenes::Board,
                                                        {{"GameManager", "GameManager", true},
                                                         {"DiceRed", "DiceAnimController", true},
                                                         {"RedYard", "LookSelection", true},
                                                         {"RedIcon", "ShowIconsUserSelection", true},
                                                         {"RedWins", "SpriteRenderer", false},
                                                         {"GameOverDialogue", "gameOverScript", false},
                                                         {"GameOverDialogue", "BoolTrue", false},
                                                         {"BtnCloseGameOver", "QuitGame", true},
                                                         {"BtnRestartGameOver", "Restart", true},
                                                         {"BtnPause", "PauseDialogue", true},
                                                         {"PauseDialog", "DialogBoxes", false},
                                                         {"BtnResume", "ExitDialogue", true},
                                                         {"BtnExitYes", "ExitBtn", true},
                                                         {"BoardEscape", "TerminateScene", true},
                                                         {"Main Camera", "SceneLayout", true}}}),
                         [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

} // namespace
