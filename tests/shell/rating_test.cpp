#include <gmock/gmock.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/tap_target.hpp"
#include "shell/active_rate_us_game_play.hpp"
#include "shell/more_games_link.hpp"
#include "shell/rate_us.hpp"
#include "shell/shell_fixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix";

class RatingTest : public ShellTest {
protected:
    /// The rate-us prompt, hidden, with its receiver on the main camera; a rate button and a more-games
    /// button with `link`.
    void loadScene(std::string link = "https://example.org/games") {
        loadTestScene([link] {
            auto& engine = platform::engine();
            auto& prompt = engine.CreateObject("RateUsPrompt");
            prompt.SetActive(false);
            engine.Find("Main Camera")->addComponent<ActiveRateUSGamePLay>().rateUsDb = &prompt;

            auto& rate = engine.CreateObject("BtnRate");
            rate.setLocalPosition({-4, 0, 0});
            platform::TapTarget::box(rate, {3, 3});
            rate.addComponent<RateUs>();

            auto& more = engine.CreateObject("BtnMoreGames");
            more.setLocalPosition({4, 0, 0});
            platform::TapTarget::box(more, {3, 3});
            more.addComponent<MoreGamesLink>().moreGamesLink = link;
        });
    }

    void sendDB() { h.engine().SendMessage(h.object("Main Camera"), "DB"); }
};

TEST_F(RatingTest, DBOffersThePromptOnceEachTimeTheSceneLoads) {
    for (int load = 0; load < 2; ++load) {
        loadScene();
        sendDB();
        EXPECT_TRUE(h.shown("RateUsPrompt"));
        h.anyObject("RateUsPrompt")->SetActive(false); // "Later"
        sendDB();
        EXPECT_FALSE(h.shown("RateUsPrompt")) << "put off for the rest of the match";
    }
    EXPECT_FALSE(prefs().HasKey("RateUs")) << "putting it off records nothing";
}

TEST_F(RatingTest, DBShowsNothingOnceRateUsIsNonZero) {
    for (int value : {1, -1, 5}) {
        SCOPED_TRACE(value);
        prefs().SetInt("RateUs", value);
        loadScene();
        sendDB();
        EXPECT_FALSE(h.shown("RateUsPrompt"));
    }
}

TEST_F(RatingTest, EachTapOnTheRateButtonOpensTheStorePage) {
    loadScene();
    h.tap("BtnRate");
    h.tap("BtnRate");
    EXPECT_THAT(opened, ElementsAre(kStorePage, kStorePage));
    EXPECT_EQ(RateUs::StorePageUrl(), kStorePage);
    EXPECT_EQ(prefs().GetInt("RateUs"), 1) << "rated: the prompt is not offered again";
    sendDB();
    EXPECT_FALSE(h.shown("RateUsPrompt"));
}

TEST_F(RatingTest, TheStorePageIsOnTheConfiguredHost) {
    RateUs::storeHost = "store.example.org";
    loadScene();
    h.tap("BtnRate");
    RateUs::storeHost = RateUs::kDefaultStoreHost;
    EXPECT_THAT(opened, ElementsAre("https://store.example.org/store/apps/details?id=com.Orvandel.Tablorix"));
}

TEST_F(RatingTest, TheMoreGamesButtonOpensOnlyWebAddresses) {
    struct Case {
        const char* link;
        const char* refusal; // nullptr: opened
    };
    const Case cases[] = {
        {"https://example.org/games", nullptr},
        {"http://example.org/games?page=2", nullptr},
        {"market://details?id=com.Orvandel.Tablorix", "market"},
        {"file:///etc/passwd", "file"},
        {"javascript:alert(1)", "javascript"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        platform::clearDebugLog();
        loadScene(c.link);
        h.tap("BtnMoreGames");
        if (c.refusal) {
            EXPECT_THAT(opened, IsEmpty());
            EXPECT_TRUE(h.logged(std::string("Refused to open URL: ") + c.refusal));
        } else {
            EXPECT_THAT(opened, ElementsAre(c.link));
        }
    }
}

TEST_F(RatingTest, ATapElsewhereOpensNothing) {
    loadScene();
    h.tapWorld({0, 10});
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(h.shown("RateUsPrompt"));
}

} // namespace
