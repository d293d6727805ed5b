#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdPosition { Bottom, Top };

/// A banner advert as the ads SDK hands it out. Events are delivered on the main thread, between frames.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void SetPosition(AdPosition position) = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
};

/// A full-screen advert. Events are delivered on the main thread, between frames.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
};

/// The mobile ads SDK as the game uses it.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    /// A standard-size banner anchored at `position`.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

/// The SDK in use; installed by the app at start-up (tests install their own).
AdsSdk* adsSdk();
void installAdsSdk(std::unique_ptr<AdsSdk> sdk);

} // namespace platform
