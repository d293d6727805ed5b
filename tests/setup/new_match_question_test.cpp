/*
 * Checks that a saved match is given up only after the player says Yes. The fixture plays a board
 * once to obtain a real save file and keeps its text; each test then opens the game on that file,
 * taps its way to the question and compares the file with the kept text. No and the back key must
 * leave it unchanged, while Yes must delete it and carry on with what the tapped button does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/seat_list.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/app.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"
#include "support/file_text.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

/// The game with its saved match in a folder of its own, which holds a person's match waiting for Red's
/// first roll.
class NewMatchQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and
        // each test gets a folder of its own.
        std::string pattern = ::testing::TempDir() + "question_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        {
            auto h = openProcess();
            applySeats({U, C, N, N});
            h->load(scenes::Board);
        }
        // Read after the block above has destroyed its harness, so the text is what that process
        // left behind.
        saved = readFile(file());
        ASSERT_FALSE(saved.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Stands for one start of the game. Each call builds a new harness over the same file, so a
    // save outlives the harness that wrote it. The folder must already be set, as file() is
    // derived from it.
    std::unique_ptr<Harness> openProcess() {
        auto h = std::make_unique<Harness>();
        saved_match::install(std::make_unique<platform::FilePreferenceStorage>(file()));
        return h;
    }
    fs::path file() const { return folder / "saved-match.txt"; }

    /// A point just inside a corner of the named button: `sx`, `sy` are -1 or 1.
    static platform::Vec2 corner(const Harness& h, std::string_view name, float sx, float sy) {
        const auto& target = *h.object(name).get<platform::TapTarget>();
        const platform::Vec3 p = h.object(name).position();
        // Takes the position as the target's centre and stays 0.1 inside the edge: a target 4 wide
        // at x = 10 gives 11.9 for sx = 1 and 8.1 for sx = -1.
        return {p.x + sx * (target.size.x / 2 - 0.1f), p.y + sy * (target.size.y / 2 - 0.1f)};
    }

    fs::path folder;
    std::string saved;
};

} // namespace

TEST_F(NewMatchQuestion, PlayBesideContinueAsksFirstAndOnlyYesGivesTheSavedMatchUp) {
    auto h = openProcess();
    h->load(scenes::MainMenu);
    ASSERT_TRUE(h->shown("BtnContinue"));
    // Two opposite corners, so the button must ask over its full area and not just at its centre.
    // The second pass also shows that the question returns after a No.
    for (const platform::Vec2 point : {corner(*h, "BtnPlay", -1, -1), corner(*h, "BtnPlay", 1, 1)}) {
        h->tapWorld(point);
        ASSERT_TRUE(h->shown("ConfirmNewMatch"));
        // Gives a scene change time to happen, had the tap started one behind the question.
        h->step(30);
        EXPECT_TRUE(h->shown("BtnContinue")) << "still on the menu";
        h->tapWorld(corner(*h, "BtnNewMatchNo", 1, -1));
        EXPECT_FALSE(h->shown("ConfirmNewMatch"));
        EXPECT_EQ(readFile(file()), saved) << "No keeps the saved match";
    }
    h->tap("BtnPlay");
    // The back press must be used up by the question: the quit and rating dialogs stay closed and
    // the app keeps running.
    h->pressBack();
    EXPECT_FALSE(h->shown("ConfirmNewMatch")) << "back answers No";
    EXPECT_FALSE(h->shown("QuitDialog"));
    EXPECT_FALSE(h->shown("RateUsDialog"));
    EXPECT_FALSE(platform::App::quitRequested());
    EXPECT_EQ(readFile(file()), saved);

    h->tap("BtnPlay");
    h->tap("BtnNewMatchYes");
    ASSERT_TRUE(h->runUntil([&] { return h->shown("SeatRed"); }, 3)) << "Yes goes on to the seat screen";
    EXPECT_FALSE(fs::exists(file())) << "as the question said, the saved match is lost";
    h->load(scenes::MainMenu);
    EXPECT_FALSE(h->shown("BtnContinue"));
    h->tap("BtnPlay");
    EXPECT_FALSE(h->shown("ConfirmNewMatch")) << "with nothing saved Play asks nothing";
    EXPECT_TRUE(h->runUntil([&] { return h->shown("SeatRed"); }, 3));
}

TEST_F(NewMatchQuestion, SameAsLastTimeAsksWhenAMatchWasSavedMeanwhile) {
    // Removed before the game opens, so the seat screen loads with nothing saved. The file written
    // later has to be noticed at the tap itself; an answer remembered from loading would miss it.
    fs::remove(file());
    auto h = openProcess();
    platform::preferences().SetInt("LastSeats", 0); // a set-up was kept: the button is offered
    h->load(scenes::Seats);
    ASSERT_TRUE(h->shown("BtnSameAsLast"));
    writeFile(file(), saved); // another game window saves its match
    h->tap("BtnSameAsLast");
    ASSERT_TRUE(h->shown("ConfirmNewMatch"));
    EXPECT_FALSE(h->shown("LineUp"));
    h->tap("BtnNewMatchNo");
    EXPECT_FALSE(h->shown("LineUp"));
    EXPECT_EQ(readFile(file()), saved);

    // The No above left the file in place, so the same button has to ask again.
    h->tap("BtnSameAsLast");
    h->tap("BtnNewMatchYes");
    EXPECT_FALSE(h->shown("ConfirmNewMatch"));
    EXPECT_TRUE(h->shown("LineUp")) << "Yes goes on as the button would have";
    EXPECT_FALSE(fs::exists(file()));
}
