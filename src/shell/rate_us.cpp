/*
 * Opens the store page on a click, with the address put together from `storeHost` and `kPackageId`
 * each time.
 */
#include "shell/rate_us.hpp"

#include "core/utility.hpp"
#include "platform/app.hpp"
#include "platform/scene_object.hpp"

std::string RateUs::StorePageUrl() {
    return "https://" + storeHost + "/store/apps/details?id=" + std::string(kPackageId);
}

void RateUs::Update() {
    if (Utility::isClicked_2D(gameObject().get<platform::TapTarget>())) platform::App::OpenURL(StorePageUrl());
}
