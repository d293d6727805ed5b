#include "scenes/board_dialogs.hpp"

#include <string>
#include <vector>

#include "art/contrast.hpp"
#include "art/sound.hpp"
#include "board/board_layout.hpp"
#include "match/match_caption.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/audio.hpp"
#include "scenes/board_looks.hpp"
#include "scenes/confirm_dialog.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/ads/game_over_script.hpp"
#include "shell/dialogs/bool_true.hpp"
#include "shell/dialogs/dialog_announcement.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/dialogs/exit_dialogue.hpp"
#include "shell/dialogs/finish_ribbon.hpp"
#include "shell/dialogs/finishing_order.hpp"
#include "shell/dialogs/game_over_summary.hpp"
#include "shell/dialogs/pause_dialogue.hpp"
#include "shell/dialogs/quit_app.hpp"
#include "shell/dialogs/quit_game.hpp"
#include "shell/dialogs/restart.hpp"
#include "shell/flow/terminate_scene.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kGameOver = "Game over";
constexpr std::string_view kPlayAgain = "Play another match?";
constexpr std::string_view kAgain = "Again";
constexpr std::string_view kMenu = "Menu";
constexpr std::string_view kPaused = "Paused";
constexpr std::string_view kResume = "Resume";
constexpr std::string_view kRestart = "Restart";
constexpr std::string_view kQuitGame = "Quit game";
constexpr std::string_view kRestartQuestion = "Restart this match?";
constexpr std::string_view kLeaveQuestion = "Leave this match?";
} // namespace text

namespace palette = art::palette;

/// Just under the lower dice, above the bar the end of the match leaves.
constexpr float kCaptionY = -12.05f;
namespace sprite = art::sprite;
using platform::SceneObject;

constexpr float kChoicesBarY = -14.4f;

/// A colour's finish announcement: a ribbon across its yard, which its pawns have all left by then,
/// naming the colour and its place.
SceneObject& addWinner(PawnType colour, const FinishingOrder& order) {
    const std::size_t seat = static_cast<std::size_t>(board::armOf(colour));
    const platform::Vec3 yard = board::yardCentre(colour);
    constexpr int kRibbonOrder = ui::kDialogOrder - 10;
    SceneObject& banner = ui::sprite(std::string(colourName(colour)) + "Wins", nullptr, {yard.x, yard.y},
                                     sprite::kUiWinner[seat], {6.4f, 2.06f}, kRibbonOrder);
    auto& ribbon = banner.addComponent<FinishRibbon>();
    ribbon.colour = colour;
    ribbon.order = &order;
    const platform::Color ink = art::readableOn(ui::tint(palette::kSeatColours[seat]));
    ribbon.label =
        &ui::label("Place", &banner, {0, 0.05f}, std::string(colourName(colour)), 0.7f, kRibbonOrder + 1, ink, true);
    banner.SetActive(false);
    return banner;
}

/// A button of a dialog's panel that loads `level`.
void addRestart(std::string name, SceneObject& box, platform::Vec2 at, const ui::ButtonLook& look, int level) {
    ui::button(std::move(name), &box, at, look).addComponent<Restart>().level = level;
}

/// The end of the match's two choices as a bar along the bottom of the view: what stays on the board
/// once the end-of-match dialog is closed. Its marker keeps the finished board still.
SceneObject& addChoicesBar() {
    SceneObject& bar =
        ui::sprite("MatchOverBar", nullptr, {0, kChoicesBarY}, sprite::kUiPanel, {17, 3.4f}, ui::kDialogOrder);
    bar.addComponent<DialogBoxes>();
    const int order = ui::kDialogOrder + 2;
    const platform::Vec2 size{7.6f, 2.4f};
    addRestart("BtnRestartMatchOver", bar, {-4.1f, 0},
               {size, palette::kGreen, text::kAgain, sprite::kIconRestart, order}, Board);
    addRestart("BtnHomeMatchOver", bar, {4.1f, 0}, {size, palette::kBlue, text::kMenu, sprite::kIconHome, order},
               MainMenu);
    bar.SetActive(false);
    return bar;
}

/// The end of the match: where each colour finished and who was still playing; play again, back to the
/// menu, or close it to look at the board with the same two choices on the bar below. It asks for an
/// advert and plays its sound each time it opens.
SceneObject& addGameOver(const FinishingOrder& finishing, SceneObject& choicesBar) {
    SceneObject& dialog = ui::dialog("GameOverDialogue", {16.4f, 14});
    dialog.addComponent<platform::AudioSource>(std::string(art::sound::kHome));
    dialog.addComponent<BoolTrue>();
    dialog.addComponent<gameOverScript>();
    ui::addClosingAnimation(dialog);
    SceneObject& box = ui::box(dialog);
    box.setLocalPosition(board::kBoardCentre);
    const int order = ui::kDialogOrder + 2;
    ui::label("Title", &box, {0, 5.0f}, text::kGameOver, 1.5f, order, ui::tint(palette::kInk), true);
    auto& summary = dialog.addComponent<GameOverSummary>();
    summary.order = &finishing;
    summary.choicesBar = &choicesBar;
    for (std::size_t i = 0; i < summary.rows.size(); ++i)
        summary.rows[i] = &ui::label("Standing" + std::to_string(i), &box, {0, 3.2f - 1.15f * static_cast<float>(i)},
                                     {}, 0.85f, order, ui::tint(palette::kSlate), i == 0);
    ui::label("Body", &box, {0, -1.7f}, text::kPlayAgain, 0.8f, order, ui::tint(palette::kSlate));
    const platform::Vec2 size{6.2f, 2.6f};
    addRestart("BtnRestartGameOver", box, {-3.4f, -4.0f},
               {size, palette::kGreen, text::kAgain, sprite::kIconRestart, order}, Board);
    addRestart("BtnHomeGameOver", box, {3.4f, -4.0f}, {size, palette::kBlue, text::kMenu, sprite::kIconHome, order},
               MainMenu);
    ui::ButtonLook close{{1.9f, 1.9f}, palette::kRed, {}, sprite::kIconClose, order};
    close.round = true;
    ui::button("BtnCloseGameOver", &box, {7.1f, 5.9f}, close).addComponent<QuitGame>();
    return dialog;
}

/// The back key may open it over the end-of-match dialog or the rate-us prompt. Restart and Quit game ask
/// first; the back key closes their questions before the dialog.
SceneObject& addPauseDialog(std::vector<SceneObject*>& questions) {
    SceneObject& dialog = ui::dialog("PauseDialog", {14, 15}, sprite::kUiPanel, ui::kOverDialogOrder);
    dialog.addComponent<DialogBoxes>();
    dialog.addComponent<DialogAnnouncement>();
    SceneObject& box = ui::box(dialog);
    box.setLocalPosition(board::kBoardCentre);
    const int order = ui::kOverDialogOrder + 2;
    ui::label("Title", &box, {0, 5.3f}, text::kPaused, 1.5f, order, ui::tint(palette::kInk), true);
    const platform::Vec2 size{10, 2.4f};
    auto& resume =
        ui::button("BtnResume", &box, {0, 2.6f}, {size, palette::kGreen, text::kResume, sprite::kIconPlay, order})
            .addComponent<ExitDialogue>();
    resume.Dialogue = &dialog;
    resume.Istrue = true;
    auto& restart =
        ui::button("BtnRestart", &box, {0, -0.1f}, {size, palette::kBlue, text::kRestart, sprite::kIconRestart, order})
            .addComponent<ExitDialogue>();
    addRestart("BtnHome", box, {0, -2.8f}, {size, palette::kAmber, text::kMenu, sprite::kIconHome, order}, MainMenu);
    auto& exit =
        ui::button("BtnExit", &box, {0, -5.5f}, {size, palette::kRed, text::kQuitGame, sprite::kIconQuit, order})
            .addComponent<ExitDialogue>();
    // The questions after every button beneath them: components update in creation order, so the tap that
    // answers No has been seen by those buttons, still covered, before the question goes.
    const auto ask = [&questions](ExitDialogue& opener, std::string_view key, std::string_view question,
                                  std::string_view icon) {
        const ConfirmDialog confirm = addConfirmDialog(key, question, icon);
        opener.Dialogue = confirm.dialog;
        questions.push_back(confirm.dialog);
        return confirm.yes;
    };
    ask(restart, "Restart", text::kRestartQuestion, sprite::kIconRestart)->addComponent<Restart>().level = Board;
    ask(exit, "Exit", text::kLeaveQuestion, sprite::kIconQuit)->addComponent<ExitBtn>();
    return dialog;
}

} // namespace

BoardDialogs addBoardDialogs() {
    addBoardLooks();
    // In the band between the lower dice and the end-of-match bar, where no control lies.
    ui::label("Caption", nullptr, {0, kCaptionY}, {}, 0.75f, ui::kContentOrder, ui::tint(palette::kWhite), true)
        .addComponent<MatchCaption>();
    auto& order = platform::engine().CreateObject("FinishingOrder").addComponent<FinishingOrder>();
    BoardDialogs dialogs;
    dialogs.RedWins = &addWinner(PawnType::Red, order);
    dialogs.BlueWins = &addWinner(PawnType::Blue, order);
    dialogs.YellowWins = &addWinner(PawnType::Yellow, order);
    dialogs.GreenWins = &addWinner(PawnType::Green, order);

    ui::ButtonLook pauseLook{{2.2f, 2.2f}, palette::kSlate, {}, sprite::kIconPause};
    pauseLook.round = true;
    auto& pause = ui::button("BtnPause", nullptr, {8.4f, 16.2f}, pauseLook).addComponent<PauseDialogue>();
    ui::iconButton("BtnBoardMusic", nullptr, {5.6f, 16.2f}, sprite::kIconMusicOn, palette::kSlate, pauseLook.size.x);
    auto& backKey = platform::engine().CreateObject("BoardEscape").addComponent<TerminateScene>();
    backKey.GameType = TerminateScene::Gametype::vertical;
    backKey.showDialogOnEscape = true;
    // Dialogs after every control beneath them: components update in creation order, so a tap that closes
    // a dialog has been seen by those controls, still covered, before the dialog goes.
    SceneObject& choicesBar = addChoicesBar();
    dialogs.GameOverDialogue = backKey.closedFirst = &addGameOver(order, choicesBar);
    pause.Dialogue = backKey.EscapeDialog = &addPauseDialog(backKey.questions);
    return dialogs;
}

} // namespace scenes
