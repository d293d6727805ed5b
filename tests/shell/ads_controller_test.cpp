/*
 * Checks when the advert controller requests, retries, shows and refuses adverts, and how it
 * behaves across scene loads. Tests install one of two SDKs before loading a scene that holds a
 * controller: the offline provider, which loads after a set delay and draws real objects, or a
 * fake that writes calls to a journal and leaves the test to fire the events. Time is moved on
 * through the harness clock, and the outcome is read from the controller's states, the journal,
 * the log and the drawn objects. The controller is reached through its static instance.
 */
#include "shell/ads/ads_controller.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/utility.hpp"
#include "platform/services/log.hpp"
#include "platform/services/offline_ads.hpp"
#include "scenes/scene_list.hpp"
#include "shell/ads/ads_settings.hpp"
#include "shell/shell_fixture.hpp"

namespace {

using platform::AdPosition;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What the controller asked of the fake SDK. The test fires the SDK's events itself, between frames.
struct SdkJournal {
    std::string appId;
    std::vector<std::string> bannerUnits, interstitialUnits;
    std::vector<AdPosition> bannerPositions;
    int bannerLoads = 0, bannerShows = 0, interstitialLoads = 0, interstitialShows = 0;
    // Not owned: the fakes belong to whoever holds the unique_ptr the SDK returned, so these are
    // usable only while that holder lives. A newly created fake overwrites the pointer.
    platform::BannerView* banner = nullptr;
    platform::InterstitialAd* interstitial = nullptr;
};

class FakeBanner : public platform::BannerView {
public:
    // Registers itself on construction, which is how a test gets hold of the object whose events
    // it has to fire.
    explicit FakeBanner(SdkJournal& j) : j_(j) { j_.banner = this; }
    void LoadAd() override { ++j_.bannerLoads; }
    void Show() override { ++j_.bannerShows; }
    void SetPosition(AdPosition position) override { j_.bannerPositions.push_back(position); }

private:
    SdkJournal& j_;
};

class FakeInterstitial : public platform::InterstitialAd {
public:
    explicit FakeInterstitial(SdkJournal& j) : j_(j) { j_.interstitial = this; }
    void LoadAd() override { ++j_.interstitialLoads; }
    // Only counts. No closed event follows by itself, so an interstitial stays open until the test
    // calls OnAdClosed.
    void Show() override { ++j_.interstitialShows; }

private:
    SdkJournal& j_;
};

class FakeSdk : public platform::AdsSdk {
public:
    explicit FakeSdk(SdkJournal& j) : j_(j) {}
    void Initialize(const std::string& appId) override { j_.appId = appId; }
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string& unit, AdPosition position) override {
        j_.bannerUnits.push_back(unit);
        // Checked inside the fake, so each test that uses it also verifies where the banner is
        // created.
        EXPECT_EQ(position, AdPosition::Bottom);
        return std::make_unique<FakeBanner>(j_);
    }
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& unit) override {
        j_.interstitialUnits.push_back(unit);
        return std::make_unique<FakeInterstitial>(j_);
    }

private:
    SdkJournal& j_;
};

// The colon in these texts is the full-width character, as in the controller's own log lines; an
// ordinary colon would match nothing.
constexpr const char* kRequestBanner = "AdsController： Request Banner Ads";
constexpr const char* kRequestInterstitial = "AdsController： Request Interstitial Ads";

// Compares whole lines, so a longer line that merely contains the text is not counted. The tests
// use it to count load requests made through the offline provider, which has no journal.
int timesLogged(std::string_view line) {
    const auto& lines = platform::debugLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class AdsControllerTest : public ShellTest {
protected:
    // The identifiers are static and would otherwise carry over into the next test in the same
    // process.
    ~AdsControllerTest() override {
        AdsController::appId.clear();
        AdsController::bannerUnitId.clear();
        AdsController::interstitialUnitId.clear();
    }

    /// Installs the offline provider and loads a scene holding the controller.
    platform::OfflineAdsSettings& startOffline(bool failLoads) {
        platform::OfflineAdsSettings offline = AdsSettings{}.offline;
        offline.failLoads = failLoads;
        // A fixed delay lets the tests work out when each load ends: one second after its request.
        offline.loadDelaySeconds = 1.0;
        auto sdk = std::make_unique<platform::OfflineAdsSdk>(offline);
        // Taken before the move. Moving the unique_ptr hands over ownership but leaves the SDK at
        // the same address, so the returned reference stays good and a test can switch failLoads
        // in mid-run.
        auto& settings = sdk->settings();
        platform::installAdsSdk(std::move(sdk));
        loadControllerScene();
        return settings;
    }

    void startFake() {
        // The SDK goes in before the scene is loaded, because the controller starts it and
        // requests its adverts as soon as it runs.
        platform::installAdsSdk(std::make_unique<FakeSdk>(sdk));
        loadControllerScene();
    }

    void loadControllerScene() {
        loadTestScene([] { platform::engine().CreateObject("AdsController").addComponent<AdsController>(); });
    }

    AdsController& controller() { return *AdsController::instance; }
    double now() { return h.engine().clock().time; }
    // Takes a time on the app clock, not a duration, so it must lie ahead of now(). Small overruns
    // of earlier steps therefore do not add up.
    void runUntilTime(double time) { h.runFor(time - now()); }

    // The fakes keep references to this journal, and as a member of the derived fixture it is
    // destroyed before the base fixture's members. A fake's destructor must therefore not write to
    // it.
    SdkJournal sdk;
};

TEST_F(AdsControllerTest, TheFirstControllerStartsTheSdkWithTheIdentifiersAndRequestsBothAdverts) {
    // Set before startFake, since the controller reads the identifiers when it starts.
    AdsController::appId = "ca-app-pub-1234567890123456~1234567890";
    AdsController::bannerUnitId = "ca-app-pub-1234567890123456/1111111111";
    AdsController::interstitialUnitId = "ca-app-pub-1234567890123456/2222222222";
    startFake();

    EXPECT_EQ(sdk.appId, AdsController::appId);
    EXPECT_THAT(sdk.bannerUnits, ElementsAre(AdsController::bannerUnitId));
    EXPECT_THAT(sdk.interstitialUnits, ElementsAre(AdsController::interstitialUnitId));
    EXPECT_EQ(sdk.bannerLoads, 1);
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(controller().bannerState, AdLoadState::Loading);
    EXPECT_EQ(controller().interstitialState, AdLoadState::Loading);
    EXPECT_TRUE(controller().gameObject().survivesLoads());
    EXPECT_EQ(timesLogged(kRequestBanner), 1);
    EXPECT_EQ(timesLogged(kRequestInterstitial), 1);
}

TEST_F(AdsControllerTest, FailedLoadsAreRetriedEveryFifteenSecondsUntilOneSucceeds) {
    auto& offline = startOffline(/*failLoads=*/true);
    // Requested in the first frame; each load fails one second after its request.
    h.runFor(1);
    EXPECT_EQ(controller().bannerState, AdLoadState::Sleep);
    EXPECT_EQ(controller().interstitialState, AdLoadState::Sleep);
    EXPECT_TRUE(h.logged("AdsController： Banner failed to load: " + std::string(platform::kOfflineNoFillMessage)));
    EXPECT_TRUE(
        h.logged("AdsController： Interstitial failed to load: " + std::string(platform::kOfflineNoFillMessage)));

    // The 15 s run from the failure, not from the request, so later times are measured from here:
    // retry at 15 s, second failure at about 16 s, next retry at about 31 s.
    const double failedAt = now();
    runUntilTime(failedAt + 14.9);
    EXPECT_EQ(timesLogged(kRequestBanner), 1);
    EXPECT_EQ(timesLogged(kRequestInterstitial), 1);
    runUntilTime(failedAt + 15.05);
    EXPECT_EQ(timesLogged(kRequestBanner), 2);
    EXPECT_EQ(timesLogged(kRequestInterstitial), 2);
    EXPECT_EQ(controller().bannerState, AdLoadState::Loading);

    runUntilTime(failedAt + 16.1); // the second failure
    EXPECT_EQ(controller().bannerState, AdLoadState::Sleep);
    // Affects the next load only; the second one has already failed and the controller is asleep
    // until its retry.
    offline.failLoads = false;
    runUntilTime(failedAt + 31.1); // its retry, 15 s later
    EXPECT_EQ(timesLogged(kRequestBanner), 3);
    // The third request is out but its one-second load is not over, so there is nothing to draw
    // yet.
    EXPECT_EQ(h.drawnCount("Ads/Banner"), 0);

    h.runFor(1);
    // The two adverts part ways here: a loaded banner is shown at once, while a loaded
    // interstitial waits for a show request.
    EXPECT_EQ(controller().bannerState, AdLoadState::Showing);
    EXPECT_EQ(controller().interstitialState, AdLoadState::Loaded);
    EXPECT_TRUE(h.logged("AdsController： Banner Ads Loaded"));
    EXPECT_TRUE(h.logged("AdsController： Interstitial ads loaded"));
    EXPECT_EQ(h.drawnCount("Ads/Banner"), 1);

    // Four retry periods, long enough for a stray retry to turn up in the count.
    h.runFor(60);
    EXPECT_EQ(timesLogged(kRequestBanner), 3) << "a showing banner is never requested again";
}

TEST_F(AdsControllerTest, InterstitialsShowAtMostOncePerFifteenSecondsOfAppTime) {
    startOffline(/*failLoads=*/false);
    // By 10 s the one-second load is long done, so the refusal below can only come from the time
    // limit, not from a missing advert.
    runUntilTime(10);
    ASSERT_EQ(controller().interstitialState, AdLoadState::Loaded);
    EXPECT_FALSE(AdsController::ShowInterstitialAdsStatic()) << "no interstitial in the first 15 s of the run";
    EXPECT_EQ(h.drawnCount("Ads/Interstitial"), 0);

    runUntilTime(15.01);
    EXPECT_TRUE(AdsController::ShowInterstitialAdsStatic());
    const double shownAt = now();
    EXPECT_EQ(controller().interstitialState, AdLoadState::Showing);
    EXPECT_FLOAT_EQ(controller().lastInterstitialTime, static_cast<float>(shownAt));
    EXPECT_TRUE(h.logged("AdsController： Show Interstitial Ads"));
    h.step();
    EXPECT_TRUE(h.shown(platform::kOfflinePictureObject));

    h.tap(platform::kOfflineCloseObject);
    EXPECT_TRUE(h.logged("AdsController： Interstitial ads closed"));
    EXPECT_EQ(controller().interstitialState, AdLoadState::Loading) << "closing requests the next one at once";
    EXPECT_EQ(timesLogged(kRequestInterstitial), 2);
    EXPECT_EQ(h.drawnCount("Ads/Interstitial"), 0);

    // The replacement was requested on closing and has loaded by now, so once more only the
    // interval stands in the way.
    runUntilTime(shownAt + 5);
    ASSERT_EQ(controller().interstitialState, AdLoadState::Loaded);
    EXPECT_FALSE(AdsController::ShowInterstitialAdsStatic()) << "5 s after the last one";
    runUntilTime(shownAt + 15.01);
    EXPECT_TRUE(AdsController::ShowInterstitialAdsStatic());
}

TEST_F(AdsControllerTest, ClosingAnInterstitialAnchorsTheBannerAtTheBottomOneSecondLater) {
    startFake();
    sdk.banner->OnAdLoaded();
    EXPECT_EQ(sdk.bannerShows, 1);
    EXPECT_EQ(controller().bannerState, AdLoadState::Showing);
    sdk.interstitial->OnAdLoaded();
    // Past the first 15 s of the run, in which a show request is refused even with an advert
    // loaded.
    runUntilTime(16);
    ASSERT_TRUE(AdsController::ShowInterstitialAdsStatic());
    EXPECT_EQ(sdk.interstitialShows, 1);

    sdk.interstitial->OnAdClosed();
    EXPECT_EQ(sdk.interstitialLoads, 2);
    EXPECT_EQ(controller().interstitialState, AdLoadState::Loading);
    // Brackets the one-second delay: no call after 0.95 s, exactly one after 1.05 s.
    h.runFor(0.95);
    EXPECT_THAT(sdk.bannerPositions, IsEmpty());
    h.runFor(0.1);
    EXPECT_THAT(sdk.bannerPositions, ElementsAre(AdPosition::Bottom));
}

TEST_F(AdsControllerTest, AShowRequestWhileLoadingIsRefusedAndNotQueued) {
    startFake();
    // At 20 s the time limit is over, which leaves the unfinished load as the reason for the
    // refusal.
    runUntilTime(20);
    EXPECT_FALSE(AdsController::ShowInterstitialAdsStatic());
    sdk.interstitial->OnAdLoaded();
    // Leaves time for a remembered request to act; the advert must stay loaded and unshown.
    h.runFor(1);
    EXPECT_EQ(controller().interstitialState, AdLoadState::Loaded);
    EXPECT_EQ(sdk.interstitialShows, 0);
}

TEST_F(AdsControllerTest, AnInterstitialThatNeverReportsClosedBlocksEveryLaterOne) {
    startFake();
    sdk.interstitial->OnAdLoaded();
    runUntilTime(16);
    ASSERT_TRUE(AdsController::ShowInterstitialAdsStatic());
    // OnAdClosed is deliberately not fired. At 60 s the interval since the showing has long
    // passed, but the state is still Showing, and without a close no replacement is requested, so
    // the load count stays at 1.
    runUntilTime(60);
    EXPECT_FALSE(AdsController::ShowInterstitialAdsStatic());
    EXPECT_EQ(controller().interstitialState, AdLoadState::Showing);
    EXPECT_EQ(sdk.interstitialLoads, 1);
}

TEST_F(AdsControllerTest, ASecondControllerStaysInertAndThereIsStillOneBannerAndOneInterstitial) {
    startOffline(/*failLoads=*/false);
    h.runFor(2);
    AdsController* first = AdsController::instance;
    ASSERT_EQ(first->bannerState, AdLoadState::Showing);

    // A scene with only a camera, so that leaving the test scene shows whether the first
    // controller is carried along.
    h.engine().scenes().add(kTestScene + 1, [] { scenes::addMainCamera(); });
    h.load(kTestScene + 1);
    ASSERT_EQ(AdsController::instance, first) << "the controller survives scene loads";
    // Running the scene's builder again creates a second controller beside the surviving one.
    h.load(kTestScene); // the scene that holds a controller, again
    h.runFor(2);

    std::vector<AdsController*> controllers;
    for (auto* object : h.engine().allObjects())
        if (auto* c = object->get<AdsController>()) controllers.push_back(c);
    ASSERT_EQ(controllers.size(), 2u);
    // The order of allObjects is not relied on; the second controller is whichever of the two is
    // not the instance.
    AdsController* second = controllers[0] == first ? controllers[1] : controllers[0];
    EXPECT_EQ(AdsController::instance, first);
    EXPECT_EQ(second->bannerView, nullptr);
    EXPECT_EQ(second->interstitialAd, nullptr);
    EXPECT_EQ(second->bannerState, AdLoadState::Sleep);
    EXPECT_EQ(second->interstitialState, AdLoadState::Sleep);
    // Without this the spare controllers would outlive their scenes and pile up with each visit.
    EXPECT_FALSE(second->gameObject().survivesLoads());
    EXPECT_EQ(timesLogged(kRequestBanner), 1);
    EXPECT_EQ(h.drawnCount("Ads/Banner"), 1);
    int interstitialPanels = 0;
    // Each comparison adds 0 or 1. Panels are counted by name because a hidden one would be missed
    // by a count of what is drawn.
    for (auto* object : h.engine().allObjects())
        interstitialPanels += object->name() == platform::kOfflineInterstitialObject;
    EXPECT_EQ(interstitialPanels, 1);
}

TEST_F(AdsControllerTest, WhileAnAdvertIsShownTheBackKeyClosesItAndDoesNothingElse) {
    const struct {
        int scene;
        const char* backOpens;
    } screens[] = {{scenes::Board, "PauseDialog"}, {scenes::MainMenu, "RateUsDialog"}};
    startOffline(/*failLoads=*/false);
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.backOpens);
        h.load(screen.scene);
        // The condition is itself the show request, repeated until one is accepted. Twenty seconds
        // covers the worst wait: the 15 s limit, which in the second round counts from the advert
        // shown on the board.
        ASSERT_TRUE(h.runUntil([] { return AdsController::ShowInterstitialAdsStatic(); }, 20));
        h.step();
        ASSERT_TRUE(h.shown(platform::kOfflineInterstitialObject));
        h.pressBack();
        EXPECT_FALSE(h.shown(platform::kOfflineInterstitialObject));
        // One press must not do both, close the advert and open the dialog beneath it.
        EXPECT_FALSE(h.shown(screen.backOpens));
        EXPECT_EQ(h.engine().activeScene(), screen.scene);
        h.pressBack();
        EXPECT_TRUE(h.shown(screen.backOpens)) << "with the advert gone, back works again";
    }
}

TEST_F(AdsControllerTest, WithoutAControllerEveryShowRequestIsRefused) {
    platform::installAdsSdk(std::make_unique<FakeSdk>(sdk));
    loadTestScene([] {});
    // Twenty seconds rules out the opening time limit as the cause, so the refusal comes from the
    // missing controller.
    h.runFor(20);
    EXPECT_EQ(AdsController::instance, nullptr);
    EXPECT_FALSE(AdsController::ShowInterstitialAdsStatic());
    // The game's own way of asking for an advert must also get by without a controller.
    Utility::ShowAds();
    EXPECT_EQ(sdk.interstitialShows, 0);
    EXPECT_TRUE(sdk.appId.empty()) << "nothing starts the SDK";
}

} // namespace
