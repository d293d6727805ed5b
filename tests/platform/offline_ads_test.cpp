#include "platform/services/offline_ads.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/services/log.hpp"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The camera's view is 20 x 35.56 world units; a banner strip is 112 pixels, 3.11 units, high.
constexpr float kBannerCentreFromEdge = 17.7777786f - 112.0f / 36.0f / 2;

/// A bare engine with two scenes, each with a main camera and a game button "Play" filling the view.
class OfflineAdsTest : public ::testing::Test {
protected:
    OfflineAdsTest() : backend(engine) {
        clearDebugLog();
        for (int scene : {0, 1}) engine.scenes().add(scene, [this] { buildScene(); });
        engine.loadSceneNow(0);
        // This makes frame 1 the starting point of every test, which the frame numbers expected
        // below build on.
        backend.step();
    }

    void buildScene() {
        auto& camera = engine.CreateObject("Main Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        auto& play = engine.CreateObject("Play");
        // Slightly higher than the 35.56 units of the view, so a tap anywhere on screen reaches
        // the button unless something above takes it.
        TapTarget::box(play, {20, 36});
        play.addComponent<Button>().onClick = [this] { ++playPresses; };
    }

    void tapWorld(Vec2 world) {
        // Input takes screen coordinates, so the world point is converted through whichever camera
        // is current, which also works after a scene change. Press and release are given a frame
        // each.
        const Vec3 screen = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        engine.input().touchDown(0, {screen.x, screen.y});
        backend.step();
        engine.input().touchUp(0, {screen.x, screen.y});
        backend.step();
    }

    /// The draw item of the object named `name`, if it is drawn.
    std::optional<DrawItem> drawn(std::string_view name) const {
        // A draw item may have no object, hence the check before its name is read. The item is
        // returned by copy, so it stays valid when later frames rebuild the list.
        for (const auto& item : engine.drawList())
            if (item.object && item.object->name() == name) return item;
        return std::nullopt;
    }

    // A template, because banners and interstitials are separate types that share these two
    // callback fields. The callbacks capture the fixture, which must outlive any load still
    // pending.
    template <class Ad> void record(Ad& ad) {
        ad.OnAdLoaded = [this] { events.push_back("loaded@" + std::to_string(engine.clock().frameCount)); };
        ad.OnAdFailedToLoad = [this](const std::string& message) { events.push_back("failed: " + message); };
    }

    // Must stay declared before the backend: members are built in this order, and the backend is
    // constructed from the engine.
    Engine engine;
    HeadlessBackend backend;
    OfflineAdsSdk sdk{{.failLoads = false,
                       .loadDelaySeconds = 1.0,
                       .bannerSprite = Sprite::load("Look/Strip"),
                       .interstitialSprite = Sprite::load("Look/Page"),
                       .closeSprite = Sprite::load("Look/Cross")}};
    std::vector<std::string> events;
    int playPresses = 0;
};

TEST_F(OfflineAdsTest, ALoadArrivesBetweenFramesAfterTheDelayAndNeverAtOnce) {
    auto banner = sdk.CreateBanner("unit", AdPosition::Bottom);
    record(*banner);
    banner->LoadAd();
    EXPECT_THAT(events, IsEmpty());

    backend.step(59);
    EXPECT_THAT(events, IsEmpty());
    backend.step(1); // one second after the request, which was made in frame 1
    // The request was made in frame 1 and one second is 60 frames, so the result arrives in frame
    // 61; after 59 steps the engine is only at frame 60.
    EXPECT_THAT(events, ElementsAre("loaded@61"));
}

TEST_F(OfflineAdsTest, FailingSettingsFailEveryLoadUntilSwitchedBack) {
    // The settings are changed on the live SDK before any advert exists; switching them back later
    // affects the very same advert object, which can then load again.
    sdk.settings().failLoads = true;
    auto interstitial = sdk.CreateInterstitial("unit");
    record(*interstitial);
    interstitial->LoadAd();
    backend.runFor(1);
    ASSERT_THAT(events, ElementsAre("failed: " + std::string(kOfflineNoFillMessage)));

    interstitial->Show();
    backend.step();
    EXPECT_FALSE(engine.Find(kOfflineInterstitialObject)) << "a failed advert cannot be shown";

    sdk.settings().failLoads = false;
    interstitial->LoadAd();
    backend.runFor(1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(events.back().starts_with("loaded@"));
}

TEST_F(OfflineAdsTest, TheBannerIsAStripAtTheChosenEdgeAboveTheSceneAndSurvivesSceneLoads) {
    auto banner = sdk.CreateBanner("unit", AdPosition::Bottom);
    backend.step();
    EXPECT_FALSE(drawn(kOfflineBannerObject)) << "hidden until shown";

    banner->Show();
    backend.step();
    auto strip = drawn(kOfflineBannerObject);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->sprite, "Look/Strip");
    // The strip's centre lies half its height inside the edge: 17.78 - 3.11 / 2 is about 16.22,
    // negative at the bottom and positive at the top.
    EXPECT_FLOAT_EQ(strip->position.y, -kBannerCentreFromEdge);
    EXPECT_FLOAT_EQ(strip->size.x, 20);
    // The draw list runs from back to front, so the last item is the one on top.
    EXPECT_EQ(engine.drawList().back().object->name(), kOfflineBannerObject);

    // The banner is moved while it is showing, and the scene is replaced before the next frame, so
    // one step has to carry both changes.
    banner->SetPosition(AdPosition::Top);
    engine.loadSceneNow(1);
    backend.step();
    strip = drawn(kOfflineBannerObject);
    ASSERT_TRUE(strip) << "the strip outlives the scene it was shown in";
    EXPECT_FLOAT_EQ(strip->position.y, kBannerCentreFromEdge);

    // The button reaches 18 units up and so lies under this point as well; only the banner's place
    // above it keeps the count at 0.
    tapWorld({0, kBannerCentreFromEdge});
    EXPECT_EQ(playPresses, 0) << "a tap on the banner is the banner's";
    tapWorld({0, 0});
    EXPECT_EQ(playPresses, 1);
}

TEST_F(OfflineAdsTest, AShownInterstitialTakesEveryTapUntilItsCloseControlIsTapped) {
    auto interstitial = sdk.CreateInterstitial("unit");
    int closed = 0;
    interstitial->OnAdClosed = [&] { ++closed; };
    // Showing an advert that was never loaded does nothing, and the request is not remembered for
    // when the load arrives.
    interstitial->Show();
    backend.step();
    EXPECT_FALSE(engine.Find(kOfflineInterstitialObject)) << "not loaded yet";

    interstitial->LoadAd();
    backend.runFor(1);
    interstitial->Show();
    engine.loadSceneNow(1); // the game below changes scene; the advert stays on top
    backend.step();
    const auto panel = drawn(kOfflineInterstitialObject);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->sprite, "Look/Page");
    EXPECT_FLOAT_EQ(panel->size.y, 2 * 17.7777786f);
    EXPECT_EQ(engine.drawList().back().sprite, "Look/Cross");

    tapWorld({0, 0});
    EXPECT_EQ(playPresses, 0);
    EXPECT_EQ(closed, 0);

    // "Play" fills the view, so it also lies under the close control: the closing tap must not reach it.
    const Vec3 close = engine.Find(kOfflineCloseObject)->position();
    // Only the quadrant, upper right, is fixed here; the taps below use the control's actual
    // position, so they follow it if it moves.
    EXPECT_GT(close.x, 0);
    EXPECT_GT(close.y, 0);
    tapWorld({close.x, close.y});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(playPresses, 0);
    EXPECT_FALSE(engine.Find(kOfflineInterstitialObject));

    // The same point is tapped again on purpose: it now reaches "Play", and the closed count must
    // stay at 1.
    tapWorld({close.x, close.y});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(playPresses, 1) << "with the advert gone the game gets its taps again";

    // One load pays for one showing, so after closing, Show() does nothing until LoadAd() has
    // succeeded again.
    interstitial->Show();
    backend.step();
    EXPECT_FALSE(engine.Find(kOfflineInterstitialObject)) << "a shown advert must be loaded again first";
}

// Upright the picture fills the view; on a view held sideways it keeps its proportions, as large as fits, on a
// dark backdrop that still fills the view and takes every tap.
TEST_F(OfflineAdsTest, TheInterstitialsPictureKeepsItsProportionsOnAnyView) {
    auto interstitial = sdk.CreateInterstitial("unit");
    interstitial->LoadAd();
    backend.runFor(1);
    interstitial->Show();
    // The aspect is changed while the advert is up, so the panel has to fit itself to the view
    // anew in each frame, not just once when shown.
    for (const float aspect : {Camera::kPortraitAspect, 16.0f / 9, 1.0f}) {
        SCOPED_TRACE(aspect);
        Camera::main()->aspect = aspect;
        backend.step();
        const auto [halfWidth, halfHeight] = Camera::main()->halfExtents();
        const auto backdrop = drawn(kOfflineInterstitialObject);
        const auto picture = drawn(kOfflinePictureObject);
        ASSERT_TRUE(backdrop && picture);
        EXPECT_FLOAT_EQ(backdrop->size.x, 2 * halfWidth);
        EXPECT_FLOAT_EQ(backdrop->size.y, 2 * halfHeight);
        EXPECT_EQ(backdrop->color, (Color{0, 0, 0, 1}));
        EXPECT_EQ(picture->sprite, "Look/Page");
        EXPECT_NEAR(picture->size.x / picture->size.y, 720.0f / 1280, 1e-4);
        // None of these views is narrower than the picture's 720 : 1280, so height is always the
        // limit. On the square view the picture covers 0.5625 of the width, at 16 : 9 about 0.32.
        EXPECT_FLOAT_EQ(picture->size.y, 2 * halfHeight) << "as high as the view";
        // Upright, picture and view are equally wide, so the small margin absorbs rounding.
        EXPECT_LE(picture->size.x, 2 * halfWidth + 1e-4f);
        EXPECT_GT(drawn(kOfflineCloseObject)->order, picture->order);
    }
    tapWorld({0, 0});
    EXPECT_EQ(playPresses, 0);
}

TEST_F(OfflineAdsTest, AnAdvertThatIsGoneTakesItsPanelAndItsPendingEventsWithIt) {
    auto banner = sdk.CreateBanner("unit", AdPosition::Bottom);
    record(*banner);
    banner->Show();
    banner->LoadAd();
    backend.step();
    ASSERT_TRUE(engine.Find(kOfflineBannerObject));

    // Destroying the advert is the only cleanup asked for: it has to remove the strip and cancel
    // the load still under way. The two seconds below run well past the one-second delay, so a
    // surviving callback would show up in the events.
    banner.reset();
    backend.runFor(2);
    EXPECT_FALSE(engine.Find(kOfflineBannerObject));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(OfflineAdsTest, AnAdvertMayOutliveTheEngineThatDrewIt) {
    // Declared outside the block so that it is still alive when the inner engine and backend are
    // destroyed.
    std::unique_ptr<InterstitialAd> interstitial;
    {
        Engine other;
        HeadlessBackend otherBackend(other);
        interstitial = sdk.CreateInterstitial("unit");
        record(*interstitial);
        interstitial->LoadAd();
        otherBackend.step();
    }
    // Its panel and its pending load ended with that engine; letting go of it touches neither.
    interstitial.reset();
    // The fixture's own engine runs past the delay as well, which shows that the pending load did
    // not pass over to it.
    backend.runFor(2);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace platform
