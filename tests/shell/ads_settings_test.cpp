/*
 * Checks how advert settings are read, validated and applied. The fixture writes an ads.conf into
 * a folder of its own and hands readAdsSettings a lookup over a map instead of the process
 * environment, so a test controls both sources. Results are judged by the returned AdsSettings and
 * by the warnings in the debug log. applyAdsSettings then writes process-wide state (the
 * controller's identifiers, the store host, the installed provider), so the tests that call it
 * reset that state at their end.
 */
#include "shell/ads/ads_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include "platform/services/ads.hpp"
#include "platform/services/log.hpp"
#include "shell/ads/ads_controller.hpp"
#include "shell/rating/rate_us.hpp"

namespace {

namespace fs = std::filesystem;

class AdsSettingsTest : public ::testing::Test {
protected:
    // The process id and the test name keep this folder apart from those of other tests, even when
    // several test processes run at once. The debug log belongs to the whole process, so it is
    // emptied here; otherwise a line from an earlier test could satisfy or break a log check.
    AdsSettingsTest()
        : folder_(fs::temp_directory_path() / ("tablorix-ads-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(folder_);
        platform::clearDebugLog();
    }
    ~AdsSettingsTest() override { fs::remove_all(folder_); }

    // Replaces ads.conf with these contents: opening the stream truncates an earlier file, and the
    // temporary stream closes at the end of its statement, so the text is written out before the
    // path is returned.
    fs::path file(const std::string& contents) {
        const fs::path path = folder_ / "ads.conf";
        std::ofstream(path) << contents;
        return path;
    }
    AdsSettings read(const fs::path& path) {
        // The lookup reads `environment` when it is called, so a test can change the map and read
        // the same file again. A name that is not in the map gives nullopt, which is distinct from
        // a variable set to an empty string.
        return readAdsSettings(path, [this](const char* name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        });
    }

    std::map<std::string, std::string> environment;

private:
    fs::path folder_;
};

TEST_F(AdsSettingsTest, WithoutFileOrEnvironmentThePlaceholdersInTheSdksFormatApply) {
    const AdsSettings s = read("/nonexistent/tablorix/ads.conf");
    EXPECT_EQ(s.appId, "ca-app-pub-0000000000000000~0000000000");
    EXPECT_EQ(s.bannerUnitId, "ca-app-pub-0000000000000000/0000000001");
    EXPECT_EQ(s.interstitialUnitId, "ca-app-pub-0000000000000000/0000000002");
    EXPECT_EQ(s.storeHost, "play.google.com");
    EXPECT_FALSE(s.offline.failLoads);
    EXPECT_FALSE(s.demo);
    EXPECT_TRUE(platform::debugLines().empty()) << "a missing file is no error";
}

TEST_F(AdsSettingsTest, TheFileSetsEveryValueAndTheEnvironmentOverridesIt) {
    // The lines mix a comment, a blank line, a missing space around the equals sign, spaces at
    // both ends and a carriage return; none of that may reach the values.
    const auto path = file("# advert settings\n"
                           "\n"
                           "app_id = ca-app-pub-1234567890123456~0123456789\n"
                           "banner_id=ca-app-pub-1234567890123456/1111111111\n"
                           "  interstitial_id =  ca-app-pub-1234567890123456/2222222222  \r\n"
                           "store_host = store.example.org\n"
                           "fail_loads = yes\n"
                           "load_delay = 2.5\n");
    AdsSettings s = read(path);
    EXPECT_EQ(s.appId, "ca-app-pub-1234567890123456~0123456789");
    EXPECT_EQ(s.bannerUnitId, "ca-app-pub-1234567890123456/1111111111");
    EXPECT_EQ(s.interstitialUnitId, "ca-app-pub-1234567890123456/2222222222");
    EXPECT_EQ(s.storeHost, "store.example.org");
    EXPECT_TRUE(s.offline.failLoads);
    EXPECT_DOUBLE_EQ(s.offline.loadDelaySeconds, 2.5);

    // `off` has to turn the file's `yes` back into false, so an override works in both directions
    // and not just to switch something on.
    environment = {{"TABLORIX_ADS_APP_ID", "ca-app-pub-9999999999999999~9999999999"},
                   {"TABLORIX_ADS_FAIL_LOADS", "off"},
                   {"TABLORIX_STORE_HOST", "apps.example.net"}};
    s = read(path);
    EXPECT_EQ(s.appId, "ca-app-pub-9999999999999999~9999999999");
    EXPECT_FALSE(s.offline.failLoads);
    EXPECT_EQ(s.storeHost, "apps.example.net");
    EXPECT_EQ(s.bannerUnitId, "ca-app-pub-1234567890123456/1111111111") << "not overridden";
}

TEST_F(AdsSettingsTest, ValuesNotInTheirFormatAreIgnoredWithALine) {
    struct Case {
        const char* line;
        const char* key;
    };
    const Case cases[] = {
        {"app_id = ca-app-pub-1234567890123456/0123456789", "app_id"}, // a unit's separator
        {"app_id = ca-app-pub-123456789012345~0123456789", "app_id"},  // 15 digits
        {"banner_id = ca-app-pub-1234567890123456~1111111111", "banner_id"},
        {"interstitial_id = pub-1234567890123456/2222222222", "interstitial_id"},
        {"store_host = evil.example/phish?x=", "store_host"},
        {"store_host = -bad.example", "store_host"},
        {"store_host = ", "store_host"},
        {"fail_loads = perhaps", "fail_loads"},
        {"load_delay = -1", "load_delay"},
        {"load_delay = 2s", "load_delay"},
    };
    // Each case is compared with untouched settings over all these fields, so a rejected line may
    // change neither its own key nor another one.
    const AdsSettings defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Several cases share a key and expect the same warning, so a line left from the case
        // before would hide a missing one.
        platform::clearDebugLog();
        const AdsSettings s = read(file(std::string(c.line) + "\n"));
        EXPECT_EQ(s.appId, defaults.appId);
        EXPECT_EQ(s.bannerUnitId, defaults.bannerUnitId);
        EXPECT_EQ(s.interstitialUnitId, defaults.interstitialUnitId);
        EXPECT_EQ(s.storeHost, defaults.storeHost);
        EXPECT_EQ(s.offline.failLoads, defaults.offline.failLoads);
        EXPECT_EQ(s.offline.loadDelaySeconds, defaults.offline.loadDelaySeconds);
        EXPECT_TRUE(platform::debugLogContains("warning: ads: setting " + std::string(c.key) +
                                               " from ads.conf ignored: not in its format"));
    }

    environment = {{"TABLORIX_ADS_BANNER_ID", "garbage"}};
    const AdsSettings s = read(file("banner_id = ca-app-pub-1234567890123456/1111111111\n"));
    EXPECT_EQ(s.bannerUnitId, "ca-app-pub-1234567890123456/1111111111") << "a bad override keeps the file's value";
    EXPECT_TRUE(platform::debugLogContains(
        "warning: ads: setting banner_id from TABLORIX_ADS_BANNER_ID ignored: not in its format"));
}

TEST_F(AdsSettingsTest, UnknownKeysAndLinesWithoutAValueAreSkipped) {
    // The second line has a known key but no value. The valid third line must still count, so
    // skipping a line does not end the reading or block its key.
    const AdsSettings s = read(file("colour = blue\nfail_loads\nfail_loads = 1\n"));
    EXPECT_TRUE(s.offline.failLoads);
    EXPECT_TRUE(platform::debugLogContains("warning: ads: line of ads.conf ignored: colour"));
    EXPECT_TRUE(platform::debugLogContains("warning: ads: line of ads.conf ignored: fail_loads"));
}

TEST_F(AdsSettingsTest, ApplyingHandsTheIdentifiersToTheControllerTheHostToRateUsAndInstallsTheOfflineProvider) {
    // The banner and interstitial identifiers keep their defaults here, so the checks below cover
    // defaults being handed over as well as changed values.
    AdsSettings s;
    s.appId = "ca-app-pub-1234567890123456~0123456789";
    s.storeHost = "store.example.org";
    s.offline.failLoads = true;
    applyAdsSettings(s);

    EXPECT_EQ(AdsController::appId, s.appId);
    EXPECT_EQ(AdsController::bannerUnitId, s.bannerUnitId);
    EXPECT_EQ(AdsController::interstitialUnitId, s.interstitialUnitId);
    EXPECT_EQ(RateUs::StorePageUrl(), "https://store.example.org/store/apps/details?id=com.Orvandel.Tablorix");
    // The cast gives null both when no provider is installed and when it is of another type; the
    // assertion stops the test before the pointer is used.
    auto* offline = dynamic_cast<platform::OfflineAdsSdk*>(platform::adsSdk());
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->settings().failLoads);

    // These are statics that outlive the fixture, so later tests in the same process would
    // otherwise see this test's identifiers, host and provider.
    platform::installAdsSdk(nullptr);
    AdsController::appId.clear();
    AdsController::bannerUnitId.clear();
    AdsController::interstitialUnitId.clear();
    RateUs::storeHost = RateUs::kDefaultStoreHost;
}

TEST_F(AdsSettingsTest, TheOfflineProviderShowsTestAdvertsOnlyInDemoMode) {
    struct Case {
        const char* fileText;
        std::map<std::string, std::string> environment;
        bool fails;
    };
    // With no settings at all a plain read leaves failLoads false, yet the installed provider must
    // fail: applying the settings makes the difference unless demo is on. An explicit fail_loads
    // wins over demo, as in the third case, and the last case has the environment switch off the
    // file's demo, so loads fail again.
    const Case cases[] = {
        {"", {}, true},
        {"demo = 1\n", {}, false},
        {"demo = yes\nfail_loads = 1\n", {}, true},
        {"", {{"TABLORIX_ADS_DEMO", "1"}}, false},
        {"demo = 1\n", {{"TABLORIX_ADS_DEMO", "off"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileText) + (c.environment.empty() ? "" : " with TABLORIX_ADS_DEMO"));
        environment = c.environment;
        applyAdsSettings(read(file(c.fileText)));
        auto* offline = dynamic_cast<platform::OfflineAdsSdk*>(platform::adsSdk());
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(offline->settings().failLoads, c.fails);
    }
    platform::installAdsSdk(nullptr);
    AdsController::appId.clear();
    AdsController::bannerUnitId.clear();
    AdsController::interstitialUnitId.clear();
}

TEST_F(AdsSettingsTest, TheFileIsInTheUsersConfigurationFolder) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(adsSettingsPath(), fs::path("/srv/config/tablorix/ads.conf"));
    // A variable that was unset is removed again rather than set to an empty value, which would be
    // a different state.
    if (saved) ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
