/*
 * Builds a yes/no question as one dialog object, with its icon, text and two buttons inside a box.
 * No is wired here to its dialog through ExitDialogue; Yes gets only its look and is handed back,
 * so the caller must add what it does.
 */
#include "scenes/confirm_dialog.hpp"

#include <string>

#include "scenes/ui_kit.hpp"
#include "shell/dialogs/dialog_announcement.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/dialogs/exit_dialogue.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
} // namespace text

namespace palette = art::palette;

} // namespace

ConfirmDialog addConfirmDialog(std::string_view key, std::string_view question, std::string_view icon,
                               float questionSize) {
    // A string_view cannot be joined to a literal with +, so the key is copied once for the three
    // names.
    const std::string name(key);
    platform::SceneObject& dialog = ui::dialog("Confirm" + name, {14, 8.4f}, art::sprite::kUiPanel, ui::kQuestionOrder);
    dialog.addComponent<DialogBoxes>();
    dialog.addComponent<DialogAnnouncement>();
    platform::SceneObject& box = ui::box(dialog);
    // Two above the order given to the dialog, so the contents draw over its panel.
    const int order = ui::kQuestionOrder + 2;
    ui::sprite("Icon", &box, {0, 2.5f}, icon, {1.9f, 1.9f}, order, ui::tint(palette::kDeepRed));
    ui::label("Question", &box, {0, 0.5f}, question, questionSize, order, ui::tint(palette::kInk), true);
    const platform::Vec2 size{5.6f, 2.4f};
    platform::SceneObject& yes =
        ui::button("Btn" + name + "Yes", &box, {-3.3f, -2.3f}, {size, palette::kDeepRed, text::kYes, {}, order});
    auto& no = ui::button("Btn" + name + "No", &box, {3.3f, -2.3f}, {size, palette::kGreen, text::kNo, {}, order})
                   .addComponent<ExitDialogue>();
    no.Dialogue = &dialog;
    no.Istrue = true;
    return {&dialog, &yes};
}

} // namespace scenes
