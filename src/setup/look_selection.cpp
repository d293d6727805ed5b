/*
 * Dresses an object once, in Start, from the shared look flag and seat states. The two press
 * handlers change that flag and swap the marks, but do not restyle objects that have already
 * started.
 */
#include "setup/look_selection.hpp"

#include "core/app_controller.hpp"
#include "platform/engine/scene_object.hpp"
#include "setup/user_selection.hpp"

void LookSelection::Start() {
    auto* renderer = gameObject().get<platform::SpriteRenderer>();
    if (AppController::IsLook2 && !IsTrueOnSelection) renderer->sprite = Look2;
    const std::pair<bool, PawnType> seats[] = {
        {isGreen, PawnType::Green}, {isRed, PawnType::Red}, {isBlue, PawnType::Blue}, {isYellow, PawnType::Yellow}};
    for (const auto& [belongs, colour] : seats)
        if (belongs && UserSelection::seatOf(colour) == PlayerState::None) renderer->color = kEmptySeatTint;
}

void LookSelection::Selection() {
    AppController::IsLook2 = true;
    gameObject().child(0).SetActive(true);
    // The mark is child 0 of each control, and the first look's control must be child 0 of the
    // shared parent, the second look's child 1.
    gameObject().parent()->child(0).child(0).SetActive(false);
}

void LookSelection::NoSelection() {
    gameObject().child(0).SetActive(true);
    gameObject().parent()->child(1).child(0).SetActive(false);
    AppController::IsLook2 = false;
}
