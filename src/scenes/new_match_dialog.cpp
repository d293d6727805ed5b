/*
 * Puts the new-match question together from addConfirmDialog and gives its Yes button
 * AbandonSavedMatch, which receives the dialog and the follow-up action.
 */
#include "scenes/new_match_dialog.hpp"

#include <string_view>

#include "art/sprite_names.hpp"
#include "scenes/confirm_dialog.hpp"
#include "setup/new_match_question.hpp"

namespace scenes {

platform::SceneObject& addNewMatchQuestion(std::function<void()> then) {
    constexpr std::string_view kQuestion = "Start a new match?\nThe saved match will be lost.";
    const ConfirmDialog confirm = addConfirmDialog("NewMatch", kQuestion, art::sprite::kIconPlay, 0.8f);
    auto& yes = confirm.yes->addComponent<AbandonSavedMatch>();
    yes.question = confirm.dialog;
    yes.then = std::move(then);
    // Refers to the scene object, not to the local `confirm`.
    return *confirm.dialog;
}

} // namespace scenes
