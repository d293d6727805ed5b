#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/ads.hpp"

namespace platform {

/// How the offline provider behaves. Shared by the provider and every advert it made, so a change
/// applies to the next load.
struct OfflineAdsSettings {
    /// Every load fails with kOfflineNoFillMessage (tests, and people who run without adverts).
    bool failLoads = false;
    /// Seconds between a load request and its loaded or failed event.
    double loadDelaySeconds = 1.0;
    /// What the banner, the interstitial (a 720 x 1280 picture) and its close control are drawn with; the game
    /// passes its own.
    Sprite bannerSprite;
    Sprite interstitialSprite;
    Sprite closeSprite;
};

/// The message of a load that failed because the settings say so.
inline constexpr std::string_view kOfflineNoFillMessage = "No fill: offline adverts are switched off";

/// Names of the scene objects the offline adverts are drawn as. They survive scene loads.
inline constexpr std::string_view kOfflineBannerObject = "AdBanner";
inline constexpr std::string_view kOfflineInterstitialObject = "AdInterstitial";
inline constexpr std::string_view kOfflineCloseObject = "AdClose";
inline constexpr std::string_view kOfflinePictureObject = "AdPicture";

/// Draw and tap orders of the advert panels: above anything a scene holds.
inline constexpr int kOfflineBannerOrder = 900000;
inline constexpr int kOfflineInterstitialOrder = 1000000;

/// Our own ads provider: nothing is fetched. A banner is a strip anchored to the bottom (or top) of the
/// main camera's view, an interstitial a full-view panel with a close control; both are scene objects
/// whose tap targets lie above the game's, so taps on them never reach the game below. Load, fail and
/// close events arrive on the main thread between frames, through the engine's posted tasks.
class OfflineAdsSdk : public AdsSdk {
public:
    explicit OfflineAdsSdk(const OfflineAdsSettings& settings = {});

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

    OfflineAdsSettings& settings() { return *settings_; }

private:
    std::shared_ptr<OfflineAdsSettings> settings_;
};

} // namespace platform
