#include <algorithm>
#include <vector>

#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/engine.hpp"
#include "scenes/new_match_dialog.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/continue_match.hpp"
#include "setup/look_selection.hpp"
#include "setup/new_match_question.hpp"
#include "setup/scene_manager.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/dialogs/exit_dialogue.hpp"
#include "shell/dialogs/quit_app.hpp"
#include "shell/dialogs/quit_dialog_cancel.hpp"
#include "shell/dialogs/text_label.hpp"
#include "shell/flow/terminate_scene.hpp"
#include "shell/rating/btn_cancel_main_menu.hpp"
#include "shell/rating/rate_us.hpp"
#include "shell/rating/rate_us_dialog_mark.hpp"
#include "shell/theme/theme_clash_color.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kPlay = "Play";
constexpr std::string_view kContinue = "Continue";
constexpr std::string_view kRules = "Rules";
constexpr std::string_view kQuit = "Quit";
constexpr std::string_view kBoardLook = "Board look";
constexpr std::string_view kLook1 = "Classic";
constexpr std::string_view kLook2 = "Bright";
constexpr std::string_view kRateTitle = "Enjoying Tablorix?";
constexpr std::string_view kRateBody = "Give us five stars on the store";
constexpr std::string_view kRateNow = "Rate";
constexpr std::string_view kRateLater = "Later";
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
} // namespace text

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;

constexpr float kMenuButtonWidth = 12;
constexpr float kRoundButton = 2.8f;
constexpr platform::Vec2 kDialogButton{4.8f, 2.4f};
constexpr float kQuitButtonY = -3.5f;
constexpr float kQuitBoxY = 5.2f;
constexpr int kRedTheme = 2;

/// A menu button centred at `x`, `width` wide.
SceneObject& menuButton(std::string name, float y, std::uint32_t colour, std::string_view icon,
                        std::string_view caption, float x = 0, float width = kMenuButtonWidth) {
    return ui::button(std::move(name), nullptr, {x, y}, {{width, 3.6f}, colour, caption, icon});
}

/// A round button of the menu's bottom row; its own sprite is its icon, which the music and sound switches swap.
void rowButton(std::string name, float x, std::string_view icon, std::uint32_t colour) {
    ui::iconButton(std::move(name), nullptr, {x, -12.6f}, icon, colour, kRoundButton);
}

void loadsScene(SceneObject& button, int level) {
    auto& manager = button.addComponent<SceneManager>();
    manager.isMainMenu = true;
    manager.level = level;
}

SceneObject& sceneButton(std::string name, float y, std::uint32_t colour, std::string_view icon,
                         std::string_view caption, int level, float x = 0, float width = kMenuButtonWidth) {
    SceneObject& object = menuButton(std::move(name), y, colour, icon, caption, x, width);
    loadsScene(object, level);
    return object;
}

/// Play leads to the seat screen; while a saved match waits to be continued it asks first.
NewMatchGuard& playButton(float x = 0, float width = kMenuButtonWidth) {
    SceneObject& play = menuButton("BtnPlay", 5.5f, palette::kGreen, sprite::kIconPlay, text::kPlay, x, width);
    auto& guard = play.addComponent<NewMatchGuard>();
    loadsScene(play, Seats);
    return guard;
}

/// The two look controls under one parent; each one's first child, its star, marks the chosen look.
void addLookChoice() {
    ui::label("LookLabel", nullptr, {0, -6.9f}, text::kBoardLook, 0.9f, ui::kContentOrder, platform::Color::white(),
              true);
    SceneObject& choice = ui::place("LookChoice", nullptr, {0, -9.2f});
    const struct {
        const char* name;
        float x;
        std::string_view caption;
        bool look2;
    } controls[] = {{"BtnLook1", -3.8f, text::kLook1, false}, {"BtnLook2", 3.8f, text::kLook2, true}};
    for (const auto& c : controls) {
        SceneObject& control =
            ui::button(c.name, &choice, {c.x, 0}, {{7.2f, 2.6f}, palette::kSlate, c.caption, sprite::kIconStar});
        control.child(0).get<platform::SpriteRenderer>()->color = ui::tint(palette::kYellow);
        control.child(0).SetActive(AppController::IsLook2 == c.look2);
        auto& look = control.addComponent<LookSelection>();
        look.IsTrueOnSelection = true;
        auto& press = control.addComponent<platform::Button>();
        if (c.look2) press.onClick = [&look] { look.Selection(); };
        else press.onClick = [&look] { look.NoSelection(); };
    }
}

/// Rate now and Later side by side; Quit on a row of its own at the foot of the panel, well apart from
/// Later, so a press meant to put the rating off never quits the app.
SceneObject& addRateUsDialog() {
    // The back key may open it over the quit dialog that the quit button opened.
    SceneObject& dialog = ui::dialog("RateUsDialog", {17, 15.2f}, sprite::kUiPanel, ui::kOverDialogOrder);
    dialog.addComponent<RateUsDialogMark>();
    SceneObject& box = ui::box(dialog);
    const int order = ui::kOverDialogOrder + 2;
    ui::label("Title", &box, {0, 5.8f}, text::kRateTitle, 1.2f, order, ui::tint(palette::kInk), true);
    ui::label("Body", &box, {0, 4.2f}, text::kRateBody, 0.75f, order, ui::tint(palette::kSlate));
    for (int i = 0; i < 5; ++i)
        ui::sprite("Star", &box, {static_cast<float>(i - 2) * 2.1f, 2.3f}, sprite::kIconStar, {1.7f, 1.7f}, order,
                   ui::tint(palette::kAmber));
    const platform::Vec2 answer{6.8f, 2.4f};
    ui::button("BtnRateNow", &box, {-3.7f, -0.6f}, {answer, palette::kGreen, text::kRateNow, {}, order})
        .addComponent<RateUs>();
    ui::button("BtnLater", &box, {3.7f, -0.6f}, {answer, palette::kBlue, text::kRateLater, {}, order})
        .addComponent<btnCancelMainMenu>()
        .Dialog = &dialog;
    ui::sprite("Divider", &box, {0, -3.1f}, sprite::kUiButton, {13, 0.12f}, order, ui::tint(palette::kSlate, 0.4f));
    ui::button("BtnExit", &box, {0, -5.4f}, {kDialogButton, palette::kDeepRed, text::kQuit, sprite::kIconQuit, order})
        .addComponent<QuitApp>();
    return dialog;
}

/// Its panel sits above the Quit button that opens it, so no answer lies where that press was.
SceneObject& addQuitDialog() {
    SceneObject& dialog = ui::dialog("QuitDialog", {16, 11.4f});
    dialog.addComponent<DialogBoxes>();
    SceneObject& box = ui::box(dialog);
    box.setLocalPosition({0, kQuitBoxY, 0});
    const int order = ui::kDialogOrder + 2;
    ui::sprite("QuitIcon", &box, {0, 3.9f}, sprite::kIconQuit, {2, 2}, order, ui::tint(palette::kRed));
    auto& question = ui::place("QuitLabel", &box, {-4.0f, 2.4f}).addComponent<_text>();
    question.fontSize = 40;
    question.textColor = ui::tint(palette::kInk);
    const platform::Vec2 size{6, 2.4f};
    ui::button("BtnYes", &box, {-3.6f, -3.5f}, {size, palette::kDeepRed, text::kYes, {}, order})
        .addComponent<mainMenueBtnQuit>();
    ui::button("BtnNo", &box, {3.6f, -3.5f}, {size, palette::kGreen, text::kNo, {}, order})
        .addComponent<QuitDialogCancel>()
        .parent = &dialog;
    return dialog;
}

/// Landscape: the logo and the scene buttons in the left column, the board look and the round buttons
/// in the right one.
/// Play and Continue side by side: a row wider than the buttons below it.
constexpr float kSharedRowWidth = 7.8f;
constexpr float kSharedRowX = kSharedRowWidth / 2 + 0.2f;

constexpr Spot kLandscape[] = {
    {"Logo", {-8.7f, 6.9f}},     {"BtnPlay", {-8.7f, 1.5f}},       {"BtnRules", {-8.7f, -2.8f}},
    {"BtnQuit", {-8.7f, -7.1f}}, {"LookLabel", {8.7f, 2.9f}},      {"LookChoice", {8.7f, 0.5f}},
    {"BtnTheme", {1.5f, -7.1f}}, {"BtnMusic", {5.1f, -7.1f}},      {"BtnSound", {8.7f, -7.1f}},
    {"BtnRate", {12.3f, -7.1f}}, {"BtnMoreGames", {15.9f, -7.1f}}, {"QuitDialog/Box", {0, 0}},
};

} // namespace

void buildMainMenu() {
    addMainCamera();
    addGameManager();
    ui::background();
    ui::sprite("Logo", nullptr, {0, 12.5f}, sprite::kUiLogo, {17, 5.3f}, ui::kContentOrder);
    // With a match to continue, Play shares its row with Continue.
    std::vector<Spot> landscape(std::begin(kLandscape), std::end(kLandscape));
    NewMatchGuard* play = nullptr;
    if (saved_match::available()) {
        play = &playButton(-kSharedRowX, kSharedRowWidth);
        menuButton("BtnContinue", 5.5f, palette::kAmber, {}, text::kContinue, kSharedRowX, kSharedRowWidth)
            .addComponent<ContinueMatch>()
            .level = Board;
        const auto spot =
            std::find_if(landscape.begin(), landscape.end(), [](const Spot& s) { return s.path == "BtnPlay"; });
        const platform::Vec2 row = spot->landscape;
        spot->landscape.x -= kSharedRowX;
        landscape.push_back({"BtnContinue", {row.x + kSharedRowX, row.y}});
    } else {
        play = &playButton(); // a match may still be saved meanwhile, by another window
    }
    sceneButton("BtnRules", 1.0f, palette::kBlue, sprite::kIconRules, text::kRules, Rules);
    SceneObject& quitButton = menuButton("BtnQuit", kQuitButtonY, palette::kDeepRed, sprite::kIconQuit, text::kQuit);
    auto& quit = quitButton.addComponent<ExitDialogue>();
    // A red plate would sink into the red theme's background.
    auto& plate = quitButton.addComponent<ThemeClashColor>();
    plate.Img = quitButton.get<platform::SpriteRenderer>();
    plate.ClashTheme = kRedTheme;
    plate.Own = ui::tint(palette::kDeepRed);
    plate.Instead = ui::tint(palette::kSlate);
    addLookChoice();
    rowButton("BtnTheme", -7.2f, sprite::kIconTheme, palette::kAmber);
    rowButton("BtnMusic", -3.6f, sprite::kIconMusicOn, palette::kBlue);
    rowButton("BtnSound", 0, sprite::kIconSoundOn, palette::kGreen);
    rowButton("BtnRate", 3.6f, sprite::kIconStar, palette::kRed);
    rowButton("BtnMoreGames", 7.2f, sprite::kIconMoreGames, palette::kSlate);

    auto& escape = platform::engine().CreateObject("MenuEscape").addComponent<TerminateScene>();
    escape.GameType = TerminateScene::Gametype::vertical;
    escape.isMainMenu = true;
    // Dialogs after every control beneath them: components update in creation order, so a tap that closes
    // a dialog has been seen by those controls, still covered, before the dialog goes.
    escape.rateUsDialog = &addRateUsDialog();
    escape.quitdialog = quit.Dialogue = &addQuitDialog();
    play->question = &addNewMatchQuestion([] { GameManager::Find().LoadScene(Seats); });
    escape.questions.push_back(play->question);
    addShellServices(MainMenu);
    layOut(landscape);
}

} // namespace scenes
