/*
 * Runs one banner and one interstitial through the ads SDK, each with its own load state that
 * decides whether a step may happen. A request moves Sleep to Loading; the SDK's callbacks then
 * move the banner to Showing and the interstitial to Loaded, while a failure returns the state to
 * Sleep and schedules another request. `Awake` has to come first: it claims `instance`, hands the
 * static show function to `Utility` and attaches the callbacks before the first request. Game code
 * reaches the interstitial through that function, and closing the advert starts the next load.
 */
#include "shell/ads/ads_controller.hpp"

#include "core/utility.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"
#include "platform/services/log.hpp"

bool AdsController::answer(std::string_view name) {
    // These names must match the strings given to `Invoke` in the failure handlers.
    static constexpr platform::Message<AdsController> table[] = {
        {"RequestBanner", &AdsController::RequestBanner},
        {"RequestInterstitial", &AdsController::RequestInterstitial},
    };
    return platform::answerFrom(*this, table, name);
}

void AdsController::Awake() {
    if (instance) return;
    instance = this;
    Utility::showInterstitial = &AdsController::ShowInterstitialAdsStatic;
    platform::AdsSdk* sdk = platform::adsSdk();
    if (sdk) sdk->Initialize(appId);
    gameObject().DontDestroyOnLoad();
    if (sdk && !bannerView) {
        bannerView = sdk->CreateBanner(bannerUnitId, platform::AdPosition::Bottom);
        bannerView->OnAdLoaded = [this] { HandleBannerLoaded(); };
        bannerView->OnAdFailedToLoad = [this](const std::string& m) { HandleBannerFailedToLoad(m); };
    }
    if (sdk && !interstitialAd) {
        interstitialAd = sdk->CreateInterstitial(interstitialUnitId);
        interstitialAd->OnAdLoaded = [this] { HandleInterstitialLoaded(); };
        interstitialAd->OnAdFailedToLoad = [this](const std::string& m) { HandleInterstitialFailedToLoad(m); };
        interstitialAd->OnAdClosed = [this] { HandleInterstitialClosed(); };
    }
    RequestBanner();
    RequestInterstitial();
}

void AdsController::OnDestroy() {
    // A later controller left `Awake` without claiming anything, so its destruction must not clear
    // the first one's registration.
    if (instance != this) return;
    instance = nullptr;
    Utility::showInterstitial = nullptr;
}

void AdsController::RequestBanner() {
    if (bannerState != AdLoadState::Sleep) return;
    platform::logDebug("AdsController： Request Banner Ads");
    // Set before `LoadAd`, so that a callback arriving during that call is not overwritten by
    // Loading.
    bannerState = AdLoadState::Loading;
    if (bannerView) bannerView->LoadAd();
}

void AdsController::RequestInterstitial() {
    if (interstitialState != AdLoadState::Sleep) return;
    platform::logDebug("AdsController： Request Interstitial Ads");
    interstitialState = AdLoadState::Loading;
    if (interstitialAd) interstitialAd->LoadAd();
}

void AdsController::HandleBannerLoaded() {
    platform::logDebug("AdsController： Banner Ads Loaded");
    bannerView->Show();
    bannerState = AdLoadState::Showing;
}

void AdsController::HandleBannerFailedToLoad(const std::string& message) {
    platform::logDebug("AdsController： Banner failed to load: " + message);
    // Back to Sleep first, because the delayed `RequestBanner` returns at once in any other state.
    bannerState = AdLoadState::Sleep;
    Invoke("RequestBanner", 15);
}

void AdsController::HandleInterstitialLoaded() {
    interstitialState = AdLoadState::Loaded;
    platform::logDebug("AdsController： Interstitial ads loaded");
}

void AdsController::HandleInterstitialFailedToLoad(const std::string& message) {
    platform::logDebug("AdsController： Interstitial failed to load: " + message);
    interstitialState = AdLoadState::Sleep;
    Invoke("RequestInterstitial", 15);
}

void AdsController::HandleInterstitialClosed() {
    platform::logDebug("AdsController： Interstitial ads closed");
    // `RequestInterstitial` on the next line does nothing unless the state is already Sleep.
    interstitialState = AdLoadState::Sleep;
    RequestInterstitial();
    StartCoroutine(ResetBannerPositionIEnumerator());
}

void AdsController::ResetBannerPosition() { StartCoroutine(ResetBannerPositionIEnumerator()); }

platform::Routine AdsController::ResetBannerPositionIEnumerator() {
    co_await platform::waitSeconds(1);
    if (bannerView) bannerView->SetPosition(platform::AdPosition::Bottom);
}

bool AdsController::ShowInterstitialAdsStatic() { return instance ? instance->ShowInterstitialAds() : false; }

bool AdsController::ShowInterstitialAds() {
    if (interstitialState != AdLoadState::Loaded) return false;
    const float now = static_cast<float>(platform::engine().clock().time);
    // With an interval of 15 and the last advert at 40, a call at 50 is refused and one at 55
    // passes. The last time starts at 0, so calls before clock time 15 are refused too. A refusal
    // leaves the advert Loaded for a later call.
    if (now - lastInterstitialTime < minInterstitialInterval) return false;
    platform::logDebug("AdsController： Show Interstitial Ads");
    lastInterstitialTime = now;
    interstitialAd->Show();
    interstitialState = AdLoadState::Showing;
    return true;
}
