#include <string>

#include "platform/engine.hpp"
#include "platform/tap_target.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_placement.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/rule_switch.hpp"
#include "setup/scene_manager.hpp"
#include "shell/escape_script.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kTitle = "House rules";
constexpr std::string_view kSixBringsCoinOut = "Sum of 5 brings a pawn out";
constexpr std::string_view kSixGivesTurn = "Doubles roll again";
constexpr std::string_view kKillOpponent = "Capture before going home";
constexpr std::string_view kKillingTurn = "Move 20 after a capture";
constexpr std::string_view kSafeCells = "Show the safe cells";
constexpr std::string_view kTurnOnHome = "Move 10 after reaching home";
constexpr std::string_view kHowToPlay = "How to play";
} // namespace text

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;

constexpr platform::Vec2 kSwitchSize{3.6f, 1.8f};

/// One row: the rule's text and its switch, drawn over the switch's off look so that a switch that is
/// off (and not drawn) still shows where it is.
template <class Switch> void addRule(std::string name, float y, std::string_view caption) {
    SceneObject& row = ui::sprite(name + "Row", nullptr, {0, y}, sprite::kUiButton, {18.4f, 3.4f}, ui::kContentOrder,
                                  ui::tint(palette::kWhite, 0.92f));
    ui::label("Text", &row, {-2.3f, 0}, caption, 0.78f, ui::kContentOrder + 1, ui::tint(palette::kInk), true);
    ui::sprite("SwitchBase", &row, {6.4f, 0}, sprite::kUiSwitchOff, kSwitchSize, ui::kContentOrder + 1);
    SceneObject& toggle =
        ui::sprite(std::move(name), &row, {6.4f, 0}, sprite::kUiSwitchOn, kSwitchSize, ui::kContentOrder + 2);
    platform::TapTarget::box(toggle, kSwitchSize, ui::kContentOrder + 2);
    auto& rule = toggle.addComponent<Switch>();
    rule.On = platform::Sprite{std::string(sprite::kUiSwitchOn)};
    rule.Off = platform::Sprite{std::string(sprite::kUiSwitchOff)};
}

/// Landscape: the six rules in two columns of three, the way to the explanation under them.
constexpr float kRowScale = 0.92f;
constexpr Spot kLandscape[] = {
    {"Title", {0, 8.6f}},
    {"BtnBack", {-16.1f, 8.6f}},
    {"BtnSettings", {16.1f, 8.6f}},
    {"SixBringsCoinOutRow", {-8.75f, 4.6f}, kRowScale},
    {"SixGivesTurnRow", {-8.75f, 0.8f}, kRowScale},
    {"KillOpponentRow", {-8.75f, -3.0f}, kRowScale},
    {"KillingTurnRow", {8.75f, 4.6f}, kRowScale},
    {"SafeCellsRow", {8.75f, 0.8f}, kRowScale},
    {"TurnOnHomeRow", {8.75f, -3.0f}, kRowScale},
    {"BtnHowToPlay", {0, -7.6f}},
};

} // namespace

void buildRules() {
    addMainCamera();
    addGameManager();
    ui::background();
    ui::label("Title", nullptr, {0, 15.2f}, text::kTitle, 1.4f, ui::kContentOrder, platform::Color::white(), true);
    ui::ButtonLook back{{2.4f, 2.4f}, palette::kSlate, {}, sprite::kIconBack};
    back.round = true;
    ui::button("BtnBack", nullptr, {-8.4f, 15.2f}, back).addComponent<SceneManager>().level = MainMenu;
    // The gear leads nowhere yet, so it is drawn as a faint mark, not as a button.
    SceneObject& gear = ui::sprite("BtnSettings", nullptr, {8.4f, 15.2f}, sprite::kIconSettings, {1.3f, 1.3f},
                                   ui::kContentOrder, ui::tint(palette::kWhite, 0.35f));
    platform::TapTarget::box(gear, {1.3f, 1.3f}, ui::kContentOrder);
    addRule<SixBringsCoinOut>("SixBringsCoinOut", 10.5f, text::kSixBringsCoinOut);
    addRule<SixGivesTurn>("SixGivesTurn", 6.5f, text::kSixGivesTurn);
    addRule<KillOpponent>("KillOpponent", 2.5f, text::kKillOpponent);
    addRule<KillingTurn>("KillingTurn", -1.5f, text::kKillingTurn);
    addRule<SafeCells>("SafeCells", -5.5f, text::kSafeCells);
    addRule<TurnOnHome>("TurnOnHome", -9.5f, text::kTurnOnHome);
    ui::button("BtnHowToPlay", nullptr, {0, -13.3f},
               {{12, 3.2f}, palette::kGreen, text::kHowToPlay, sprite::kIconRules})
        .addComponent<SceneManager>()
        .level = HowToPlay;
    platform::engine().CreateObject("Escape").addComponent<EscapeScript>().GoToLevel = MainMenu;
    addShellServices(Rules);
    layOut(kLandscape);
}

} // namespace scenes
