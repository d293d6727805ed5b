/*
 * Checks when the rate-us prompt is offered, which pages the rate and more-games buttons open, and
 * what the player sees when a page cannot be opened. RatingTest builds a small scene with the
 * prompt and both buttons, and sends the DB message to the main camera, which carries the prompt's
 * receiver. Addresses that get opened are collected in opened, and the stored RateUs value decides
 * whether DB still shows the prompt. The last two tests switch RateUs to a build with no store and
 * use the real menu and board.
 */
#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <utility>

#include "art/glyphs.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/log.hpp"
#include "scenes/scene_list.hpp"
#include "shell/rating/active_rate_us_game_play.hpp"
#include "shell/rating/more_games_link.hpp"
#include "shell/rating/rate_us.hpp"
#include "shell/shell_fixture.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The store page expected for the default host, compared with the address opened, the notice on
// screen and the log.
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.Orvandel.Tablorix";

class RatingTest : public ShellTest {
protected:
    /// The rate-us prompt, hidden, with its receiver on the main camera; a rate button and a more-games
    /// button with `link`.
    void loadScene(std::string link = "https://example.org/games") {
        // The link is copied into the builder, so the scene does not depend on the parameter.
        loadTestScene([link] {
            auto& engine = platform::engine();
            auto& prompt = engine.CreateObject("RateUsPrompt");
            // Hidden from the start, so a prompt seen later was shown by DB.
            prompt.SetActive(false);
            engine.Find("Main Camera")->addComponent<ActiveRateUSGamePLay>().rateUsDb = &prompt;

            auto& rate = engine.CreateObject("BtnRate");
            rate.setLocalPosition({-4, 0, 0});
            // A box 3 by 3 around x = -4 covers -5.5 to -2.5, and the other button's covers 2.5 to
            // 5.5, so a tap on one cannot reach the other.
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

// Hiding the prompt by hand stands for Later. A second DB in the same scene must not bring it
// back, while loading the scene again makes it available once more.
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
    // Tapping the rate button stores 1, but -1 and 5 must silence the prompt as well: the rule is
    // non-zero, not equal to 1.
    for (int value : {1, -1, 5}) {
        SCOPED_TRACE(value);
        prefs().SetInt("RateUs", value);
        loadScene();
        sendDB();
        EXPECT_FALSE(h.shown("RateUsPrompt"));
    }
}

// The stored rating stops the prompt but not the button, so the second tap opens the page again.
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
    // storeHost is static and outlives this test's scene, so the default is put back for the tests
    // that follow.
    RateUs::storeHost = RateUs::kDefaultStoreHost;
    EXPECT_THAT(opened, ElementsAre("https://store.example.org/store/apps/details?id=com.Orvandel.Tablorix"));
}

TEST_F(RatingTest, TheMoreGamesButtonOpensOnlyWebAddresses) {
    struct Case {
        const char* link;
        const char* refusal; // nullptr: opened
    };
    // Addresses starting with http or https are opened. Others are refused, and the warning then
    // ends with the scheme, such as "market", or with "empty" when there is no address.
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
        // The opened list and the log are both cleared, so each case is judged on its own tap.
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

/// The texts of this frame's labels, each with its line breaks taken out.
std::vector<std::string> guiTexts() {
    std::vector<std::string> texts;
    for (const platform::GuiLabel& label : platform::Gui::labels()) {
        std::string text = label.text;
        // The breaks are removed with nothing put in their place, so wrapped text can be compared
        // with an unwrapped string.
        std::erase(text, '\n');
        texts.push_back(text);
    }
    return texts;
}

TEST_F(RatingTest, APageThatCannotBeOpenedIsShownWithItsAddressForAFewSeconds) {
    // Returning false tells the caller that the page did not open, which is what brings up the
    // notice.
    platform::setUrlOpener([](const std::string&) { return false; });
    // There is no space after the colon because the label breaks its line there and guiTexts takes
    // the break out.
    const std::string notice = std::string("The page could not be opened:") + kStorePage;
    for (const char* button : {"BtnRate", "BtnMoreGames"}) {
        SCOPED_TRACE(button);
        // The more-games button gets the store address too, so one expected notice and one log
        // line fit both buttons.
        loadScene(kStorePage);
        platform::clearDebugLog();
        h.tap(button);
        h.step();
        EXPECT_THAT(guiTexts(), Contains(notice));
        EXPECT_TRUE(h.logged(std::string("warning: url: the page could not be opened: ") + kStorePage));
        h.runFor(5);
        EXPECT_THAT(guiTexts(), Contains(notice)) << "still there to be read";
        // Five seconds and then two more put the end of the notice between about 5 and 7 seconds
        // after the tap.
        h.runFor(2);
        EXPECT_THAT(guiTexts(), Not(Contains(notice)));
    }
}

// On a phone held either way and in a small window: a dark plate under white text at least as high as the
// match caption, every line within the screen.
TEST_F(RatingTest, TheNoticeIsReadableAndFitsTheScreen) {
    platform::setUrlOpener([](const std::string&) { return false; });
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {390, 844}, {450, 800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        h.resize(width, height);
        h.load(scenes::Board);
        // The caption lives on the board, so its height is read there, in world units, before the
        // test's own scene replaces it.
        const float captionHeight = h.component<platform::TextElement>("Caption").fontSize;
        loadScene();
        h.tap("BtnRate");
        h.step();
        const auto& labels = platform::Gui::labels();
        // Exactly one label means that the front one is the notice.
        ASSERT_EQ(labels.size(), 1u);
        const platform::GuiLabel& notice = labels.front();
        EXPECT_GT(notice.style.plate.a, 0.8f);
        EXPECT_EQ(notice.style.textColor, platform::Color::white());
        // The three channels together stay under 0.6, an average below 0.2 each.
        EXPECT_LT(notice.style.plate.r + notice.style.plate.g + notice.style.plate.b, 0.6f) << "a dark plate";
        // halfExtents().y is half the visible height in world units. With a half height of 16, for
        // example, a screen 1280 pixels high gives 1280 / 32 = 40 pixels per unit, which turns the
        // caption's height into pixels.
        const float pixelsPerUnit =
            static_cast<float>(platform::Screen::height) / (2 * platform::Camera::main()->halfExtents().y);
        EXPECT_GE(static_cast<float>(notice.style.fontSize), captionHeight * pixelsPerUnit);
        EXPECT_GE(notice.style.fontSize, 12);
        std::istringstream lines(notice.text);
        for (std::string line; std::getline(lines, line);) {
            // Each line is measured at the notice's own font size; its left edge plus that width
            // must not pass the screen's right edge.
            const int drawn = art::textWidth(line, {art::Face::Regular, notice.style.fontSize});
            EXPECT_LE(notice.x + static_cast<float>(drawn), static_cast<float>(platform::Screen::width)) << line;
        }
        // Lets this notice run out, so the next screen size again finds a single label.
        h.runFor(7);
    }
}

TEST_F(RatingTest, ATapElsewhereOpensNothing) {
    loadScene();
    // Both buttons reach from y = -1.5 to 1.5, so a tap at y = 10 misses them.
    h.tapWorld({0, 10});
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(h.shown("RateUsPrompt"));
}

} // namespace

/// A build without an app store (the browser's), with `gamePage` as its own page, for one test.
class WithoutStore {
public:
    // Both settings are static, so the destructor puts the store links back and empties the page
    // for later tests. Keep the object in a named variable: a temporary would undo the change at
    // once.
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
    // Set before the menu loads, so the scene starts up already without a store.
    const WithoutStore build("https://tablorix.example.org/");
    h.load(scenes::MainMenu);
    h.step(60);
    h.tap("BtnRate");
    h.step(30);
    h.tap("BtnMoreGames");
    // Two entries, one from each button, show that both fall back to the same page.
    EXPECT_THAT(opened, ElementsAre("https://tablorix.example.org/", "https://tablorix.example.org/"));
}

TEST_F(ShellTest, WithoutAStoreOrAPageTheLinksAreHiddenAndNoRatingIsAskedFor) {
    const WithoutStore build("");
    h.load(scenes::MainMenu);
    h.step(60);
    EXPECT_FALSE(h.shown("BtnRate"));
    EXPECT_FALSE(h.shown("BtnMoreGames"));
    // RateUs has not been set here, a case in which back would offer the rate-us dialog in a build
    // with a store.
    h.pressBack();
    h.step(30);
    EXPECT_TRUE(h.shown("QuitDialog")) << "the back key offers to quit, not to rate";
    EXPECT_FALSE(h.shown("RateUsDialog"));

    h.load(scenes::Board);
    // The board's own prompt gets the same message as in RatingTest and must ignore it.
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    EXPECT_FALSE(h.shown("RateUsGamePlay")) << "no rating prompt after a homecoming";
    EXPECT_THAT(opened, IsEmpty());
}
