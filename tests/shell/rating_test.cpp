#include <gmock/gmock.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/gui.hpp"
#include "platform/log.hpp"
#include "platform/tap_target.hpp"
#include "scenes/scene_list.hpp"
#include "shell/active_rate_us_game_play.hpp"
#include "shell/more_games_link.hpp"
#include "shell/rate_us.hpp"
#include "shell/shell_fixture.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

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
            EXPECT_TRUE(h.logged(std::string("warning: url: refused to open an address: ") + c.refusal));
        } else {
            EXPECT_THAT(opened, ElementsAre(c.link));
        }
    }
}

std::vector<std::string> guiTexts() {
    std::vector<std::string> texts;
    for (const platform::GuiLabel& label : platform::Gui::labels()) texts.push_back(label.text);
    return texts;
}

TEST_F(RatingTest, APageThatCannotBeOpenedIsShownWithItsAddressForAFewSeconds) {
    platform::setUrlOpener([](const std::string&) { return false; });
    const std::string notice = std::string("The page could not be opened:\n") + kStorePage;
    for (const char* button : {"BtnRate", "BtnMoreGames"}) {
        SCOPED_TRACE(button);
        loadScene(kStorePage);
        platform::clearDebugLog();
        h.tap(button);
        h.step();
        EXPECT_THAT(guiTexts(), Contains(notice));
        EXPECT_TRUE(h.logged(std::string("warning: url: the page could not be opened: ") + kStorePage));
        h.runFor(5);
        EXPECT_THAT(guiTexts(), Contains(notice)) << "still there to be read";
        h.runFor(2);
        EXPECT_THAT(guiTexts(), Not(Contains(notice)));
    }
}

TEST_F(RatingTest, ATapElsewhereOpensNothing) {
    loadScene();
    h.tapWorld({0, 10});
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(h.shown("RateUsPrompt"));
}

} // namespace

/// A build without an app store (the browser's), with `gamePage` as its own page, for one test.
class WithoutStore {
public:
    explicit WithoutStore(std::string gamePage) {
        RateUs::storeLinks = false;
        RateUs::gamePage = std::move(gamePage);
    }
    ~WithoutStore() {
        RateUs::storeLinks = true;
        RateUs::gamePage.clear();
    }
};

TEST_F(ShellTest, WithoutAStoreRateAndMoreGamesOpenTheGamesOwnPage) {
    const WithoutStore build("https://tablorix.example.org/");
    h.load(scenes::MainMenu);
    h.step(60);
    h.tap("BtnRate");
    h.step(30);
    h.tap("BtnMoreGames");
    EXPECT_THAT(opened, ElementsAre("https://tablorix.example.org/", "https://tablorix.example.org/"));
}

TEST_F(ShellTest, WithoutAStoreOrAPageTheLinksAreHiddenAndNoRatingIsAskedFor) {
    const WithoutStore build("");
    h.load(scenes::MainMenu);
    h.step(60);
    EXPECT_FALSE(h.shown("BtnRate"));
    EXPECT_FALSE(h.shown("BtnMoreGames"));
    h.pressBack();
    h.step(30);
    EXPECT_TRUE(h.shown("QuitDialog")) << "the back key offers to quit, not to rate";
    EXPECT_FALSE(h.shown("RateUsDialog"));

    h.load(scenes::Board);
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    EXPECT_FALSE(h.shown("RateUsGamePlay")) << "no rating prompt after a homecoming";
    EXPECT_THAT(opened, IsEmpty());
}
