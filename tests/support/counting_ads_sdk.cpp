/*
 * Supplies adverts that succeed without a network and counts their use. The Sdk and the adverts it
 * makes share one Counts block with CountingAdsSdk, and their callbacks are posted to the engine,
 * so they arrive when a test runs frames.
 */
#include "support/counting_ads_sdk.hpp"

#include "platform/engine/engine.hpp"

namespace {

using Counts = CountingAdsSdk::Counts;

class Banner : public platform::BannerView {
public:
    explicit Banner(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}
    // The handler is looked up when the posted task runs, so one set after LoadAd is still called,
    // and an empty one is skipped.
    void LoadAd() override {
        platform::engine().Post([this] {
            if (OnAdLoaded) OnAdLoaded();
        });
    }
    void Show() override { ++counts_->bannerShows; }
    void SetPosition(platform::AdPosition) override {}

private:
    std::shared_ptr<Counts> counts_;
};

class Interstitial : public platform::InterstitialAd {
public:
    explicit Interstitial(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}
    void LoadAd() override {
        ++counts_->interstitialLoads;
        platform::engine().Post([this] {
            if (OnAdLoaded) OnAdLoaded();
        });
    }
    // The count rises at once, but the game hears of the closing later, as with a real advert.
    void Show() override {
        ++counts_->interstitialShows;
        platform::engine().Post([this] {
            if (OnAdClosed) OnAdClosed();
        });
    }

private:
    std::shared_ptr<Counts> counts_;
};

class Sdk : public platform::AdsSdk {
public:
    explicit Sdk(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}
    void Initialize(const std::string&) override {}
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdPosition) override {
        return std::make_unique<Banner>(counts_);
    }
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string&) override {
        return std::make_unique<Interstitial>(counts_);
    }

private:
    std::shared_ptr<Counts> counts_;
};

} // namespace

// The platform owns the Sdk, while the shared pointer keeps the counts readable here.
CountingAdsSdk::CountingAdsSdk() { platform::installAdsSdk(std::make_unique<Sdk>(counts_)); }

CountingAdsSdk::~CountingAdsSdk() { platform::installAdsSdk(nullptr); }
