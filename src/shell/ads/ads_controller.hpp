#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"
#include "platform/services/ads.hpp"

enum class AdLoadState : int { Sleep = 0, Loading = 1, Loaded = 2, Showing = 3 };

/// The one advert controller: a banner for the whole run and rate-limited interstitials, through the
/// ads SDK. The first one created survives every scene load; later ones stay inert.
class AdsController : public platform::Component {
public:
    static inline AdsController* instance = nullptr;
    static inline std::string appId;
    static inline std::string bannerUnitId;
    static inline std::string interstitialUnitId;
    static inline float minInterstitialInterval = 15;

    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitialAd;
    AdLoadState bannerState = AdLoadState::Sleep;
    AdLoadState interstitialState = AdLoadState::Sleep;
    float lastInterstitialTime = 0;

    static bool ShowInterstitialAdsStatic();
    bool ShowInterstitialAds();
    void ResetBannerPosition();
    platform::Routine ResetBannerPositionIEnumerator();

    void RequestBanner();
    void RequestInterstitial();
    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(const std::string& message);
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialClosed();

    bool answer(std::string_view name) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
