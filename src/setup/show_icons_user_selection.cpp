/*
 * Copies seat icons from the app state onto this object's sprite. Fun does the copying and is
 * reached by two routes: a delayed call by name from Start, and a direct call from each Update off
 * the board.
 */
#include "setup/show_icons_user_selection.hpp"

#include "core/app_controller.hpp"
#include "platform/engine/messages.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"

bool ShowIconsUserSelection::answer(std::string_view name) {
    static constexpr platform::Message<ShowIconsUserSelection> table[] = {
        {"Fun", &ShowIconsUserSelection::Fun},
    };
    return platform::answerFrom(*this, table, name);
}

void ShowIconsUserSelection::Start() {
    // On the board this delayed call is the only copy made, so its name must match the entry in
    // `answer`.
    Invoke("Fun", 0.2);
    // On the board the icons are shown once, at the start; elsewhere they follow the seats every frame.
    if (isGP) setUpdating(false);
}

void ShowIconsUserSelection::Fun() {
    auto& renderer = *gameObject().get<platform::SpriteRenderer>();
    // The tests are not exclusive: with several flags set, the last one wins, blue over yellow
    // over red over green.
    if (isGreen) renderer.sprite = AppController::greenUserIcon;
    if (isRed) renderer.sprite = AppController::redUserIcon;
    if (isYellow) renderer.sprite = AppController::yellowUserIcon;
    if (isBlue) renderer.sprite = AppController::blueUserIcon;
}

void ShowIconsUserSelection::Update() {
    if (!isGP) Fun();
}
