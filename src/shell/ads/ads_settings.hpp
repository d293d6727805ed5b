#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "art/sprite_names.hpp"
#include "platform/services/offline_ads.hpp"
#include "shell/rating/rate_us.hpp"

/// The advert and store settings of a build: the ads SDK's three identifiers, the app store's web host
/// for the rate button, and how the offline ads provider behaves.
///
/// They come from `key = value` lines in $XDG_CONFIG_HOME/tablorix/ads.conf (else ~/.config/tablorix/),
/// overridden by environment variables; '#' starts a comment line:
///
/// | key             | environment variable         | value                                     |
/// |-----------------|------------------------------|-------------------------------------------|
/// | app_id          | TABLORIX_ADS_APP_ID          | ca-app-pub-<16 digits>~<10 digits>        |
/// | banner_id       | TABLORIX_ADS_BANNER_ID       | ca-app-pub-<16 digits>/<10 digits>        |
/// | interstitial_id | TABLORIX_ADS_INTERSTITIAL_ID | ca-app-pub-<16 digits>/<10 digits>        |
/// | store_host      | TABLORIX_STORE_HOST          | a host name                               |
/// | fail_loads      | TABLORIX_ADS_FAIL_LOADS      | 1/0, true/false, yes/no, on/off           |
/// | demo            | TABLORIX_ADS_DEMO            | 1/0, true/false, yes/no, on/off           |
/// | load_delay      | TABLORIX_ADS_LOAD_DELAY      | seconds from 0 to 60                      |
///
/// A value not in its format is ignored with a warning, and the one before it (or the default) stays.
/// Without an advertising network the offline provider answers every request with "no fill", so no
/// placeholder advert covers the game; `demo` shows its test adverts, for trying the advert flow.
struct AdsSettings {
    static constexpr std::string_view kPlaceholderAppId = "ca-app-pub-0000000000000000~0000000000";
    static constexpr std::string_view kPlaceholderBannerId = "ca-app-pub-0000000000000000/0000000001";
    static constexpr std::string_view kPlaceholderInterstitialId = "ca-app-pub-0000000000000000/0000000002";

    std::string appId{kPlaceholderAppId};
    std::string bannerUnitId{kPlaceholderBannerId};
    std::string interstitialUnitId{kPlaceholderInterstitialId};
    std::string storeHost{RateUs::kDefaultStoreHost};
    platform::OfflineAdsSettings offline{.bannerSprite = platform::Sprite::load(art::sprite::kAdsBanner),
                                         .interstitialSprite = platform::Sprite::load(art::sprite::kAdsInterstitial),
                                         .closeSprite = platform::Sprite::load(art::sprite::kAdsClose)};
    /// The offline provider shows its test adverts; otherwise each of its loads fails with "no fill".
    bool demo = false;
};

/// Looks up an environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

/// $XDG_CONFIG_HOME/tablorix/ads.conf, else $HOME/.config/tablorix/ads.conf.
std::filesystem::path adsSettingsPath();

/// A settings file is a handful of lines; anything larger than this is not one.
constexpr std::size_t kMaxAdsSettingsBytes = 64 * 1024;

/// Applies the `key = value` lines of `text` to `settings`, naming `source` in its warnings.
void parseAdsSettings(std::string_view text, std::string_view source, AdsSettings& settings);

/// The settings from `file` (a missing file is no error; one that cannot be read is warned about and
/// skipped) with `environment` on top of it.
AdsSettings readAdsSettings(const std::filesystem::path& file, const EnvironmentLookup& environment);

/// Hands the settings to the game: the identifiers to `AdsController`, the store host to `RateUs`, and
/// an offline ads provider with their offline settings as the ads SDK, failing every load unless `demo`.
void applyAdsSettings(const AdsSettings& settings);

/// Reads the settings from the user's file and the process environment and applies them; called once at
/// start-up, before the first scene loads.
void applyAdsSettings();
