/*
 * Builds an `AdsSettings` from the defaults, then the settings file, then the environment, and
 * hands the result to the game. Both sources go through the one table `kSettings`, whose rows pair
 * a key and a variable name with a function that checks the value and stores it. A rejected value
 * leaves its field as it was, so the order of the sources alone decides which valid value wins.
 * Applying the result fills static fields and installs the ads SDK, which has to happen before
 * `AdsController::Awake` reads them.
 */
#include "shell/ads/ads_settings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/services/ads.hpp"
#include "platform/services/file_store.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "shell/ads/ads_controller.hpp"

namespace {

// The lambda takes unsigned char because `std::isdigit` is undefined for negative values, which a
// plain char can hold.
bool allDigits(std::string_view text, std::size_t count) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

/// "ca-app-pub-" + 16 digits + `separator` + 10 digits: '~' for an application, '/' for an ad unit.
bool sdkIdentifier(std::string_view text, char separator) {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    // 16 digits, the separator and 10 digits make 27. The length is tested first, so index 16 and
    // both substrings are in range.
    return text.size() == 27 && text[16] == separator && allDigits(text.substr(0, 16), 16) &&
           allDigits(text.substr(17), 10);
}

/// Dot-separated labels of letters, digits and inner hyphens.
bool hostName(std::string_view text) {
    // 253 characters in all and 63 per label are the DNS limits.
    if (text.empty() || text.size() > 253) return false;
    for (std::size_t start = 0;;) {
        const auto dot = text.find('.', start);
        const auto label = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // The empty-label test also refuses "a..b" and a trailing dot: for "a.b." the last round
        // starts at the end of the text and finds an empty label.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (!std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
            return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// Compares in lower case, so "Yes" and "ON" count. An empty result means the word is neither a yes
// nor a no, which callers must keep apart from false.
std::optional<bool> flag(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view yes : {"1", "true", "yes", "on"})
        if (lower == yes) return true;
    for (std::string_view no : {"0", "false", "no", "off"})
        if (lower == no) return false;
    return std::nullopt;
}

std::optional<double> seconds(std::string_view text) {
    // A plain decimal number (strtod would also take spaces, signs and hexadecimal, so those are
    // kept out first; from_chars for doubles is missing from some standard libraries).
    if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string_view::npos) return std::nullopt;
    // `strtod` needs a terminating null, which a string_view does not promise.
    const std::string number(text);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole text must be consumed: "1.2.3" stops after "1.2" and is refused. "1e1" gives 10,
    // while "-1" and "1e9" parse but fall outside the range.
    if (end != number.c_str() + number.size() || !(value >= 0 && value <= 60)) return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Blank text returns here, since `substr` throws when its start is npos.
    if (first == std::string_view::npos) return {};
    // For "  ab " first is 2 and last is 3, so the length is 3 - 2 + 1 = 2. Stripping '\r' lets
    // files with CRLF line ends parse alike.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One row of the table. `apply` returns false, with the settings untouched, when the value is not
// in its format.
struct Setting {
    std::string_view key;
    const char* variable;
    bool (*apply)(AdsSettings&, std::string_view value);
};

// Returns `valid` unchanged so that a table row can check, store and report in one expression.
bool setText(std::string& field, std::string_view value, bool valid) {
    if (valid) field = value;
    return valid;
}

// File keys and environment variables both resolve through these rows, so a new setting needs just
// one row here.
constexpr Setting kSettings[] = {
    {"app_id", "TABLORIX_ADS_APP_ID",
     [](AdsSettings& s, std::string_view v) { return setText(s.appId, v, sdkIdentifier(v, '~')); }},
    {"banner_id", "TABLORIX_ADS_BANNER_ID",
     [](AdsSettings& s, std::string_view v) { return setText(s.bannerUnitId, v, sdkIdentifier(v, '/')); }},
    {"interstitial_id", "TABLORIX_ADS_INTERSTITIAL_ID",
     [](AdsSettings& s, std::string_view v) { return setText(s.interstitialUnitId, v, sdkIdentifier(v, '/')); }},
    {"store_host", "TABLORIX_STORE_HOST",
     [](AdsSettings& s, std::string_view v) { return setText(s.storeHost, v, hostName(v)); }},
    {"fail_loads", "TABLORIX_ADS_FAIL_LOADS",
     [](AdsSettings& s, std::string_view v) {
         const auto on = flag(v);
         if (on) s.offline.failLoads = *on;
         return on.has_value();
     }},
    {"demo", "TABLORIX_ADS_DEMO",
     [](AdsSettings& s, std::string_view v) {
         const auto on = flag(v);
         if (on) s.demo = *on;
         return on.has_value();
     }},
    {"load_delay", "TABLORIX_ADS_LOAD_DELAY",
     [](AdsSettings& s, std::string_view v) {
         const auto delay = seconds(v);
         if (delay) s.offline.loadDelaySeconds = *delay;
         return delay.has_value();
     }},
};

// The warning names the setting and its source but leaves out the rejected value.
void applyOne(AdsSettings& settings, const Setting& setting, std::string_view value, std::string_view source) {
    if (!setting.apply(settings, value))
        platform::logWarning("ads", "setting " + std::string(setting.key) + " from " + std::string(source) +
                                        " ignored: not in its format");
}

} // namespace

void parseAdsSettings(std::string_view text, std::string_view source, AdsSettings& settings) {
    while (!text.empty()) {
        const auto newline = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, newline));
        // Consumed before any `continue`, so each round shortens the text and the loop ends. A
        // last line without a newline takes all that is left.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        // Without an '=' the whole line becomes the key, which the warning below then quotes.
        const std::string_view key = trimmed(line.substr(0, equals));
        const auto* setting =
            std::find_if(std::begin(kSettings), std::end(kSettings), [&](const Setting& s) { return s.key == key; });
        // The '=' test matters even for a known key: for a line "demo", npos + 1 would wrap to 0
        // and the whole line would be taken as the value.
        if (equals == std::string_view::npos || setting == std::end(kSettings)) {
            platform::logWarning("ads", "line of " + std::string(source) + " ignored: " + std::string(key));
            continue;
        }
        // Only the first '=' splits the line, and a key given twice keeps its last valid value.
        applyOne(settings, *setting, trimmed(line.substr(equals + 1)), source);
    }
}

std::filesystem::path adsSettingsPath() {
    return platform::FilePreferenceStorage::defaultPath().parent_path() / "ads.conf";
}

AdsSettings readAdsSettings(const std::filesystem::path& file, const EnvironmentLookup& environment) {
    AdsSettings settings;
    const platform::ReadResult stored = platform::readSmallFile(file, kMaxAdsSettingsBytes);
    if (stored.status == platform::ReadResult::Status::Unreadable)
        platform::logWarning("ads", file.string() + " cannot be read (" + stored.reason + "); using the defaults");
    parseAdsSettings(stored.text, file.filename().string(), settings);
    // Runs after the file so that the environment wins. These values are not trimmed, so " 1" is
    // refused, and a variable that is set but empty gets a warning and leaves the file's value in
    // place.
    for (const Setting& setting : kSettings)
        if (const auto value = environment(setting.variable)) applyOne(settings, setting, *value, setting.variable);
    return settings;
}

void applyAdsSettings(const AdsSettings& settings) {
    AdsController::appId = settings.appId;
    AdsController::bannerUnitId = settings.bannerUnitId;
    AdsController::interstitialUnitId = settings.interstitialUnitId;
    RateUs::storeHost = settings.storeHost;
    platform::OfflineAdsSettings offline = settings.offline;
    // Changes a copy, as `settings` is const. With `demo` off, loads fail whatever `fail_loads`
    // says; with it on, `fail_loads` decides.
    offline.failLoads = offline.failLoads || !settings.demo;
    platform::installAdsSdk(std::make_unique<platform::OfflineAdsSdk>(offline));
}

void applyAdsSettings() {
    applyAdsSettings(readAdsSettings(adsSettingsPath(), [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied into a string because the buffer from `getenv` belongs to the environment and may
        // change later.
        return std::string(value);
    }));
}
