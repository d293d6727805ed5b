#pragma once

#include <memory>
#include <string>

#include "platform/services/ads.hpp"

/// An ads SDK whose adverts always load, one frame after they are asked for, and whose interstitial
/// closes one frame after it is shown. It counts what the game shows. Installed for the lifetime of
/// the object; the counts stay readable after the SDK itself is handed to the platform.
class CountingAdsSdk {
public:
    struct Counts {
        int interstitialShows = 0;
        int interstitialLoads = 0;
        int bannerShows = 0;
    };

    CountingAdsSdk();
    ~CountingAdsSdk();
    CountingAdsSdk(const CountingAdsSdk&) = delete;
    CountingAdsSdk& operator=(const CountingAdsSdk&) = delete;

    const Counts& counts() const { return *counts_; }

private:
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};
