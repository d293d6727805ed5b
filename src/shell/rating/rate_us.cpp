/*
 * Turns a tap on the rate button into three steps: open the page, store that the player has rated,
 * and hide the dialog around the button.
 */
#include "shell/rating/rate_us.hpp"

#include "core/utility.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/services/app.hpp"
#include "platform/services/preferences.hpp"
#include "shell/dialogs/dialog_boxes.hpp"

std::string RateUs::StorePageUrl() {
    return "https://" + storeHost + "/store/apps/details?id=" + std::string(kPackageId);
}

std::string RateUs::RatePageUrl() { return gamePage.empty() ? StorePageUrl() : gamePage; }

void RateUs::Update() {
    if (!Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) return;
    platform::App::OpenURL(RatePageUrl());
    // Rated once: neither the prompt nor the menu's rate-us dialog is offered again.
    platform::preferences().SetInt("RateUs", 1);
    // Only the nearest marked ancestor is hidden; with none, the walk ends at the root and nothing
    // closes.
    for (platform::SceneObject* o = gameObject().parent(); o; o = o->parent())
        if (o->get<DialogBoxes>()) {
            o->SetActive(false);
            return;
        }
}
