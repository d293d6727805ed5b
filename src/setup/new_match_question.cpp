/*
 * Puts a question between a tap and the loss of a saved match: the guard opens it, and its Yes
 * drops the match before running the guarded action.
 */
#include "setup/new_match_question.hpp"

#include "core/app_controller.hpp"
#include "core/utility.hpp"
#include "match/saved_match.hpp"

void NewMatchGuard::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void NewMatchGuard::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    if (saved_match::available()) question->SetActive(true);
}

void AbandonSavedMatch::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void AbandonSavedMatch::Update() {
    // The dialogue flag is not tested here: the question is itself a dialog, so the test would
    // block its own Yes.
    if (!Utility::isClicked_2D(tapTarget_)) return;
    saved_match::forget();
    question->SetActive(false);
    if (then) then();
}
