#include <string>

#include "core/house_rules.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/computer_speed_choice.hpp"
#include "setup/rule_switch.hpp"
#include "setup/scene_manager.hpp"
#include "shell/flow/escape_script.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kTitle = "House rules";
constexpr std::string_view kComputerSpeed = "Computer speed";
/// As wide as the longest choice, "Instant".
constexpr std::string_view kWidestChoice = "Instant";
constexpr std::string_view kHowToPlay = "How to play";
} // namespace text

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;

constexpr platform::Vec2 kSwitchSize{3.6f, 1.8f};
/// Letters of 12 pixels or more on a phone held sideways, where the landscape rows are drawn smaller.
constexpr float kRowTextHeight = 0.8f;

/// One row: the rule's text and its switch, drawn over the switch's off look so that a switch that is
/// off (and not drawn) still shows where it is.
template <class Switch> void addRule(std::string name, float y, house_rules::Index shown) {
    const std::string caption = house_rules::label(house_rules::kRules[shown]);
    SceneObject& row = ui::sprite(name + "Row", nullptr, {0, y}, sprite::kUiButton, {18.4f, 3.4f}, ui::kContentOrder,
                                  ui::tint(palette::kWhite, 0.92f));
    ui::label("Text", &row, {-2.3f, 0}, caption, kRowTextHeight, ui::kContentOrder + 1, ui::tint(palette::kInk), true);
    ui::sprite("SwitchBase", &row, {6.4f, 0}, sprite::kUiSwitchOff, kSwitchSize, ui::kContentOrder + 1);
    SceneObject& toggle =
        ui::sprite(std::move(name), &row, {6.4f, 0}, sprite::kUiSwitchOn, kSwitchSize, ui::kContentOrder + 2);
    platform::TapTarget::box(toggle, kSwitchSize, ui::kContentOrder + 2);
    auto& rule = toggle.addComponent<Switch>();
    rule.On = platform::Sprite{std::string(sprite::kUiSwitchOn)};
    rule.Off = platform::Sprite{std::string(sprite::kUiSwitchOff)};
}

/// The computer's pace, on a row like the rules' rows; its button shows the choice.
void addComputerSpeed(float y) {
    SceneObject& row = ui::sprite("ComputerSpeedRow", nullptr, {0, y}, sprite::kUiButton, {18.4f, 3.0f},
                                  ui::kContentOrder, ui::tint(palette::kWhite, 0.92f));
    ui::label("Text", &row, {-2.3f, 0}, text::kComputerSpeed, kRowTextHeight, ui::kContentOrder + 1,
              ui::tint(palette::kInk), true);
    SceneObject& button = ui::button("ComputerSpeed", &row, {6.4f, 0},
                                     {{4.4f, 2.2f}, palette::kBlue, text::kWidestChoice, {}, ui::kContentOrder + 1});
    button.addComponent<ComputerSpeedChoice>().caption = button.findChild("Caption")->get<platform::TextElement>();
}

/// Landscape: the six rules in two columns of three, the computer's speed and the way to the explanation
/// side by side under them.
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
    {"ComputerSpeedRow", {-8.75f, -7.3f}, kRowScale},
    {"BtnHowToPlay", {8.75f, -7.3f}},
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
    // Seven rows 3.6 apart from under the title, the way to the explanation under them.
    addRule<SixBringsCoinOut>("SixBringsCoinOut", 11.6f, house_rules::SumOfFive);
    addRule<SixGivesTurn>("SixGivesTurn", 8.0f, house_rules::DoublesAgain);
    addRule<KillOpponent>("KillOpponent", 4.4f, house_rules::CaptureBeforeHome);
    addRule<KillingTurn>("KillingTurn", 0.8f, house_rules::CaptureBonus);
    addRule<SafeCells>("SafeCells", -2.8f, house_rules::SafeCells);
    addRule<TurnOnHome>("TurnOnHome", -6.4f, house_rules::HomeBonus);
    addComputerSpeed(-10.0f);
    ui::button("BtnHowToPlay", nullptr, {0, -13.3f},
               {{12, 3.2f}, palette::kGreen, text::kHowToPlay, sprite::kIconRules})
        .addComponent<SceneManager>()
        .level = HowToPlay;
    platform::engine().CreateObject("Escape").addComponent<EscapeScript>().GoToLevel = MainMenu;
    addShellServices(Rules);
    layOut(kLandscape);
}

} // namespace scenes
