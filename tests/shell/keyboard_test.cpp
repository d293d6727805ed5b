/*
 * Plays turns and walks the menus mostly by key presses, then checks where the focus ring lands,
 * which events the match records and which sentences are narrated. ringOn compares the ring's
 * position with a named object's, so the tests follow the focus as a player sees it, without
 * reading any focus state. The match tests go through KeyboardMatch and its BoardTest base, while
 * the menu and speech tests load scenes on a bare Harness. In a match the dice are forced before
 * the key that rolls them, and the test waits for "dispatch" before it moves the focus over the
 * pawns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/narration_sink.hpp"
#include "platform/services/url_opener.hpp"
#include "scenes/scene_list.hpp"
#include "setup/user_selection.hpp"
#include "support/board_fixture.hpp"

namespace {

using platform::Key;

// The ring counts as on an object when their x and y each differ by less than 0.01 world units; z
// is ignored. A hidden ring gives false before its position is read, so a loop that presses a key
// until ringOn holds can also start with nothing focused.
bool ringOn(const Harness& h, std::string_view object) {
    if (!h.shown("FocusRing")) return false;
    const platform::Vec3 ring = h.object("FocusRing").position();
    const platform::Vec3 at = h.object(object).position();
    return std::abs(ring.x - at.x) < 0.01f && std::abs(ring.y - at.y) < 0.01f;
}

/// Every sentence told while it lives.
class Heard {
public:
    Heard() {
        // The lambda holds this object's address, which is why the destructor takes the listener
        // away before the vector it writes to is destroyed.
        platform::setNarrationListener([this](const std::string& sentence) { sentences.push_back(sentence); });
    }
    ~Heard() { platform::setNarrationListener(nullptr); }
    // With nothing told yet this is an empty string, so a check made too early fails as a mismatch
    // instead of reading the back of an empty vector.
    std::string last() const { return sentences.empty() ? std::string{} : sentences.back(); }
    std::vector<std::string> sentences;
};

class KeyboardMatch : public BoardTest {
protected:
    /// Keys only: the pointer and fingers are never used.
    void press(std::initializer_list<Key> keys) {
        // The keys go in order with no wait for a match event between them; a test that needs one
        // splits its keys over two calls with waitFor in between.
        for (Key key : keys) h.pressKey(key);
    }
};

} // namespace

// One whole turn on a forced 5 and 3: Enter brings pawn 1 out, then the remaining 3 moves the same
// pawn, so it ends at its StartPosition + 3.
TEST_F(KeyboardMatch, ATurnPlayedWithKeysAloneRollsBringsAPawnOutAndMovesItByTheChosenDie) {
    start({U, C, N, N});
    // The dice have to be forced before Space, because that key makes the roll.
    h.forceDice(5, 3);
    press({Key::Space});
    waitFor("dispatch");
    EXPECT_FALSE(h.shown("FocusRing")) << "no focus until a key moves it";

    press({Key::Tab});
    EXPECT_TRUE(ringOn(h, "RedPawn0"));
    // Two steps on and one back from RedPawn0 make a net step of one, to RedPawn1.
    press({Key::Tab, Key::Tab, Key::BackTab});
    EXPECT_TRUE(ringOn(h, "RedPawn1")) << "Tab goes forward over the pawns that may move, Shift+Tab back";
    press({Key::Enter});
    waitFor("dispatch");
    EXPECT_EQ(last("enter")["pawn"], 1);

    // The second die, 3, is left for the pawn that came out; 2 picks it through the pawn's chooser.
    press({Key::Tab, Key::Digit2});
    waitFor("stop");
    EXPECT_EQ(last("choose")["die"], 2);
    EXPECT_EQ(last("stop")["cell"], pawn(R, 1).StartPosition + 3);
}

// Pawns 0 and 2 are the ones on the track and the roll is 4 and 2, so the second Tab skips pawn 1
// and lands on pawn 2, and Shift+Tab from nothing lands there too.
TEST_F(KeyboardMatch, EnterOrADigitPicksTheDieOfTheFocusedPawn) {
    const struct {
        const char* what;
        std::vector<Key> keys;
        int pawn;
        // The die's place in the roll, 1 or 2, not its face: with 4 and 2 forced, 2 means the die
        // showing 2 and 1 the die showing 4.
        int die;
    } cases[] = {
        {"1 on the focused pawn", {Key::Tab, Key::Digit1}, 0, 1},
        {"2 on the second pawn", {Key::Tab, Key::Tab, Key::Digit2}, 2, 2},
        {"Enter opens the chooser, Enter takes its first die", {Key::Tab, Key::Enter, Key::Enter}, 0, 1},
        {"Enter, then Tab over the chooser's dice", {Key::Tab, Key::Enter, Key::Tab, Key::Enter}, 0, 2},
        {"round the chooser's two dice and back", {Key::Tab, Key::Enter, Key::Tab, Key::Tab, Key::Enter}, 0, 1},
        {"Shift+Tab from nothing starts at the last pawn", {Key::BackTab, Key::Digit1}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the events of the case before, so the "choose" read at the end belongs to this
        // one.
        events.clear();
        start({U, C, N, N});
        place(R, 0, 20);
        place(R, 2, 40);
        h.forceDice(4, 2);
        h.pressKey(Key::Enter); // nothing focused: Enter rolls like Space
        waitFor("dispatch");
        for (Key key : c.keys) h.pressKey(key);
        waitFor("stop");
        EXPECT_EQ(last("choose")["pawn"], c.pawn);
        EXPECT_EQ(last("choose")["die"], c.die);
    }
}

TEST(KeyboardMenus, ArrowsAndEnterWalkFromTheMenuIntoAMatchAndEscapeStaysTheBackKey) {
    Harness h;
    h.load(scenes::MainMenu);
    h.pressKey(Key::Down);
    EXPECT_TRUE(ringOn(h, "BtnPlay")) << "the first press focuses the top control";
    h.pressKey(Key::Down);
    EXPECT_TRUE(ringOn(h, "BtnRules"));
    h.pressKey(Key::Left);
    EXPECT_TRUE(ringOn(h, "BtnPlay")) << "Left steps back as Up and Shift+Tab do";
    h.pressKey(Key::Right);
    EXPECT_TRUE(ringOn(h, "BtnRules"));
    h.pressKey(Key::Up);
    EXPECT_TRUE(ringOn(h, "BtnPlay"));
    h.pressKey(Key::Down);
    h.pressKey(Key::Enter);
    ASSERT_EQ(h.engine().activeScene(), scenes::Rules);
    h.pressBack();
    ASSERT_EQ(h.engine().activeScene(), scenes::MainMenu);

    // The menu has been loaded again and nothing is focused, so one Tab reaches the top control,
    // BtnPlay, and Enter opens the seats.
    h.pressKey(Key::Tab);
    h.pressKey(Key::Enter);
    ASSERT_EQ(h.engine().activeScene(), scenes::Seats);
    // The seats from the top: Yellow and Blue, then Green and Red. Blue becomes a person.
    h.pressKey(Key::Tab);
    h.pressKey(Key::Tab);
    h.pressKey(Key::Tab);
    EXPECT_TRUE(ringOn(h, "SeatBlue"));
    // Each press moves the seat on by one state, and the third arrives at User.
    for (int press = 0; press < 3; ++press) h.pressKey(Key::Enter); // through Hard and empty
    EXPECT_EQ(UserSelection::BluePlayerState, PlayerState::User);
    while (!ringOn(h, "BtnPlay")) h.pressKey(Key::Right);
    // This is the seats screen's own BtnPlay: it brings up the LineUp, and the match starts from
    // BtnStart there.
    h.pressKey(Key::Enter);
    ASSERT_TRUE(h.shown("LineUp"));
    h.pressKey(Key::Tab);
    while (!ringOn(h, "BtnStart")) h.pressKey(Key::Tab);
    h.pressKey(Key::Enter);
    h.step(2);
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
}

TEST(KeyboardMenus, AnOpenDialogKeepsTheFocusOnItsOwnButtons) {
    Harness h;
    h.load(scenes::MainMenu);
    while (!ringOn(h, "BtnQuit")) h.pressKey(Key::Tab);
    h.pressKey(Key::Enter);
    ASSERT_TRUE(h.shown("QuitDialog"));
    // Four presses pass over the two buttons twice, so a focus that slipped back to the menu after
    // the last button would show.
    for (int i = 0; i < 4; ++i) {
        h.pressKey(Key::Tab);
        EXPECT_TRUE(ringOn(h, "BtnYes") || ringOn(h, "BtnNo")) << "press " << i;
    }
    while (!ringOn(h, "BtnNo")) h.pressKey(Key::Tab);
    h.pressKey(Key::Enter);
    h.step(30);
    EXPECT_FALSE(h.shown("QuitDialog"));
}

// Each focus move says what the focus is on, and a press that changes the focused control says its new
// state: a screen reader can set up a match and pick a pawn from the keyboard alone.
TEST(KeyboardSpeech, EveryFocusMoveAndChangeIsToldOnTheMenusSeatsAndRules) {
    Harness h;
    Heard heard;
    h.load(scenes::MainMenu);
    h.pressKey(Key::Tab);
    EXPECT_EQ(heard.last(), "Play button");
    h.pressKey(Key::Tab);
    h.pressKey(Key::BackTab);
    EXPECT_EQ(heard.last(), "Play button") << "a move back to the same control is told again";
    while (!ringOn(h, "BtnSound")) h.pressKey(Key::Tab);
    EXPECT_EQ(heard.last(), "Sound effects button");

    h.load(scenes::Seats);
    while (!ringOn(h, "SeatRed")) h.pressKey(Key::Tab);
    EXPECT_EQ(heard.last(), "Red seat: Normal computer");
    // The seat starts at Normal computer, and these are the next three states in the order Enter
    // steps through them.
    for (const char* next : {"Red seat: Hard computer", "Red seat: empty", "Red seat: person"}) {
        h.pressKey(Key::Enter);
        // The new state is told within two frames of the press, so the check waits for them.
        h.step(2);
        EXPECT_EQ(heard.last(), next);
    }
    while (!ringOn(h, "Coins2")) h.pressKey(Key::Tab);
    EXPECT_EQ(heard.last(), "2 pawns");
    h.pressKey(Key::Enter);
    h.step(2);
    EXPECT_EQ(heard.last(), "2 pawns, chosen");

    h.load(scenes::Rules);
    while (!ringOn(h, "SafeCells")) h.pressKey(Key::Tab);
    // The test doesn't assume how the switch starts; it passes when one press turns either state
    // into the other.
    const std::string before = heard.last();
    h.pressKey(Key::Enter);
    h.step(2);
    EXPECT_TRUE((before == "Show the safe cells: on" && heard.last() == "Show the safe cells: off") ||
                (before == "Show the safe cells: off" && heard.last() == "Show the safe cells: on"))
        << before << " then " << heard.last();
    while (!ringOn(h, "ComputerSpeed")) h.pressKey(Key::Tab);
    // rfind from position 0 can match only at the very start, so this checks the prefix and leaves
    // the speed itself open.
    EXPECT_EQ(heard.last().rfind("Computer speed: ", 0), 0u) << heard.last();
}

// Pawns are counted from 1 in speech and from 0 in code: pawn 0 is told as "Pawn 1" and pawn 2 as
// "Pawn 3". The dice are told by their faces.
TEST_F(KeyboardMatch, AFocusedPawnIsToldWithItsCellAndTheDiceItCanMoveBy) {
    Heard heard;
    start({U, C, N, N});
    place(R, 0, 31);
    place(R, 2, 40);
    h.forceDice(4, 2);
    press({Key::Space});
    waitFor("dispatch");
    press({Key::Tab});
    EXPECT_EQ(heard.last(), "Pawn 1 on cell 31, can move 4 or 2");
    press({Key::Tab});
    EXPECT_EQ(heard.last(), "Pawn 3 on cell 40, can move 4 or 2");
    press({Key::Enter});
    // The chooser gets twelve frames to open and take the focus before its first die is expected
    // in speech.
    h.step(12);
    EXPECT_EQ(heard.last(), "Move by 4") << "the focus follows into the chooser";
    press({Key::Tab});
    EXPECT_EQ(heard.last(), "Move by 2");
}

// The rate-us prompt opens over a person's turn while the focus is on a pawn: the keys that played the board
// bring the focus to Later, never to Rate, and never open the store.
TEST_F(KeyboardMatch, TheRatePromptInAMatchOpensTheStoreOnNoKeyMeantForTheBoard) {
    std::vector<std::string> opened;
    // Records the address and returns true, which reports the page as opened.
    platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    start({U, C, N, N});
    h.forceDice(5, 3);
    press({Key::Space});
    waitFor("dispatch");
    press({Key::Tab});
    ASSERT_TRUE(ringOn(h, "RedPawn0"));
    h.engine().SendMessage(h.object("Main Camera"), "DB");
    ASSERT_TRUE(h.shown("RateUsGamePlay"));
    // This Enter is used up in moving the focus from the pawn to Later; it presses neither button
    // of the prompt.
    press({Key::Enter});
    EXPECT_TRUE(ringOn(h, "BtnLaterGamePlay"));
    // These keys roll, pick a die and confirm on the board. Here they may close the prompt through
    // Later, but must leave the list of opened addresses empty.
    press({Key::Space, Key::Digit1, Key::Enter});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(h.shown("RateUsGamePlay")) << "Later closed it";
    platform::setUrlOpener(nullptr);
}
