// Feeds arbitrary bytes to the ads settings reader as a settings file. Whatever it accepts must be in
// its format: written back as a file of its own, it reads again to the same settings, without a warning.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/log.hpp"
#include "shell/ads/ads_settings.hpp"

namespace {

std::string asFile(const AdsSettings& s) {
    return "app_id = " + s.appId + "\nbanner_id = " + s.bannerUnitId + "\ninterstitial_id = " + s.interstitialUnitId +
           "\nstore_host = " + s.storeHost + "\nfail_loads = " + (s.offline.failLoads ? "1" : "0") + "\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AdsSettings first;
    parseAdsSettings(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", first);
    if (!(first.offline.loadDelaySeconds >= 0 && first.offline.loadDelaySeconds <= 60)) std::abort();
    platform::clearDebugLog();
    AdsSettings second;
    parseAdsSettings(asFile(first), "fuzz", second);
    if (!platform::debugLines().empty() || asFile(second) != asFile(first)) std::abort();
    platform::clearDebugLog();
    return 0;
}
