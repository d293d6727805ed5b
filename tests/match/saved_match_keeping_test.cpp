/*
 * Checks when the saved match on disk may be written, replaced or removed, and what the player is
 * told when that fails. Each test simulates runs of the game with a Harness and a storage for the
 * saved match, mostly a file in a temporary folder that outlives the harness, so a later run finds
 * what an earlier one left. Loading the board with a person seated makes the first save, and play
 * adds more at later rest points. The tests then compare the file's text, saveCount() and the
 * logged warnings.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/human_tapper.hpp"
#include "core/app_controller.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/gui.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"
#include "support/file_text.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kMatchFrames = 200000; // far more than any match of computers takes

class SavedMatchKeeping : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place with a unique name, so it needs a writable string, and
        // `folder` is taken from it only afterwards.
        std::string pattern = ::testing::TempDir() + "keeping_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    /// A process of the game keeping its saved match in `folder`, as the desktop does.
    std::unique_ptr<Harness> openProcess() {
        // The storage is installed before the caller loads a scene, because loading the board
        // saves and loading the menu looks for a match to continue.
        auto h = std::make_unique<Harness>();
        saved_match::install(std::make_unique<platform::FilePreferenceStorage>(file()));
        return h;
    }
    fs::path file() const { return folder / "saved-match.txt"; }

    /// A person's saved match: Red, a person, waits for the first roll.
    std::string personsSave() {
        // The text is read while the harness still lives; it then goes away and leaves only the
        // file, as a closed game would.
        auto h = openProcess();
        applySeats({U, C, N, N});
        h->load(scenes::Board);
        return readFile(file());
    }

    /// Plays on for `frames` frames or to the end of the match, a person's seats tapped by `tapper`.
    static void playOn(Harness& h, HumanTapper& tapper, int frames) {
        // Plays nothing when the match is already over. Otherwise `frames` is a ceiling, so a
        // match that never ends cannot hang the test; callers that need the end check IsGameOver
        // themselves.
        for (int frame = 0; frame < frames && !AppController::IsGameOver; ++frame) {
            tapper.Update();
            h.step();
        }
    }
    /// Loads the board with these seats and plays it as `playOn` does.
    static void play(Harness& h, const Seats& seats, int frames) {
        applySeats(seats);
        h.load(scenes::Board);
        HumanTapper tapper(9);
        playOn(h, tapper, frames);
    }

    fs::path folder;
};

// Counts by the start of the line, so different warnings of one subsystem add up: for "saved
// match", whatever begins with "warning: saved match: ".
int warningsAbout(std::string_view subsystem) {
    const std::string start = "warning: " + std::string(subsystem) + ": ";
    const auto& lines = platform::debugLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
}

} // namespace

TEST_F(SavedMatchKeeping, AMatchOfComputersAloneIsNeverSavedAndLeavesAPersonsSavedMatchAlone) {
    const std::string saved = personsSave();
    ASSERT_FALSE(saved.empty());
    {
        auto h = openProcess();
        // The counter is compared with its value here rather than with zero, since personsSave()
        // has already saved in this test process.
        const long long before = saved_match::saveCount();
        play(*h, {C, C, C, C}, kMatchFrames);
        EXPECT_TRUE(AppController::IsGameOver) << "the demo played to its end, which forgets its own match only";
        EXPECT_EQ(saved_match::saveCount(), before) << "nothing to continue: no save";
        EXPECT_EQ(warningsAbout("saved match"), 0);
    }
    EXPECT_EQ(readFile(file()), saved);
    EXPECT_FALSE(fs::exists(folder / "saved-match.txt.set-aside"));
    auto h = openProcess();
    h->load(scenes::MainMenu);
    EXPECT_TRUE(h->shown("BtnContinue")) << "the person's match is still there to continue";
}

TEST_F(SavedMatchKeeping, ANewMatchStartedStraightOnTheBoardKeepsTheSavedMatchItDidNotAskAbout) {
    const std::string saved = personsSave();
    auto h = openProcess();
    // Blue is a person, so this match would be saved if the file did not already hold another one.
    play(*h, {C, U, C, N}, 3000); // a quick start: no menu, no question
    EXPECT_EQ(readFile(file()), saved);
    EXPECT_EQ(warningsAbout("saved match"), 1) << "said once, however many rest points there were";
}

TEST_F(SavedMatchKeeping, AMatchThatFindsAnotherGamesSaveLeavesItAndDoesNotRemoveItAtItsEnd) {
    const std::string theirs = personsSave();
    // With the file gone, the new match has a free place and saves as its own; the other text is
    // put back later, in mid-match.
    fs::remove(file());
    auto h = openProcess();
    applySeats({U, C, N, N});
    h->load(scenes::Board);
    HumanTapper tapper(9);
    playOn(*h, tapper, 3000);
    const std::string mine = readFile(file());
    ASSERT_FALSE(mine.empty());
    // The two texts must differ, or the last comparison could not tell which match the file holds.
    ASSERT_NE(mine, theirs);
    writeFile(file(), theirs); // another game window saves its match meanwhile
    playOn(*h, tapper, 400000);
    ASSERT_TRUE(AppController::IsGameOver);
    EXPECT_EQ(readFile(file()), theirs);
}

namespace {

/// Whether this frame's GUI labels hold `text`, its lines broken anywhere.
bool drawnText(const std::string& text) {
    // Labels are joined and line breaks turned into spaces, then runs of spaces shrink to one and
    // leading ones go: "Your match could\nnot  be saved" becomes "Your match could not be saved".
    // `text` must therefore have single spaces itself.
    std::string all;
    for (const platform::GuiLabel& label : platform::Gui::labels()) all += label.text + " ";
    std::replace(all.begin(), all.end(), '\n', ' ');
    std::string spaced;
    for (char c : all)
        if (c != ' ' || (!spaced.empty() && spaced.back() != ' ')) spaced += c;
    return spaced.find(text) != std::string::npos;
}

} // namespace

TEST_F(SavedMatchKeeping, AFailedSaveIsSaidOnScreenOnceUntilASaveSucceedsAgain) {
    const std::string notice = "Your match could not be saved: no space left";
    Harness h;
    auto storage = std::make_unique<platform::MemoryPreferenceStorage>();
    // Ownership moves to saved_match in the next statement, but the object stays where it is, so
    // this reference keeps steering it while it remains installed.
    platform::MemoryPreferenceStorage& disk = *storage;
    saved_match::install(std::move(storage));
    // Set before the board loads, so that the very first save already fails.
    disk.setFailSaves(true, "no space left");
    applySeats({U, C, N, N});
    h.load(scenes::Board); // the first rest point: Red's roll
    h.step();
    EXPECT_TRUE(drawnText(notice));
    HumanTapper tapper(4);
    const long long first = saved_match::saveCount();
    bool shownAgain = false;
    for (int frame = 0; frame < 3000; ++frame) {
        tapper.Update();
        h.step();
        shownAgain = shownAgain || (frame > 600 && drawnText(notice)); // the first one lasts a few seconds
    }
    // Failed saves count as well. Without several of them in this stretch, the absence of a second
    // notice would prove nothing.
    ASSERT_GT(saved_match::saveCount(), first + 2) << "several saves failed meanwhile";
    EXPECT_FALSE(shownAgain);
    EXPECT_EQ(warningsAbout("saved match"), 1);

    disk.setFailSaves(false);
    const long long before = saved_match::saveCount();
    // Stops at the first save after the disk has room; that success is what allows the notice to
    // be said again.
    for (int frame = 0; frame < 3000 && saved_match::saveCount() == before; ++frame) {
        tapper.Update();
        h.step();
    }
    ASSERT_TRUE(disk.contents()) << "the disk had room again";
    disk.setFailSaves(true, "no space left");
    const long long succeeded = saved_match::saveCount();
    bool said = false;
    for (int frame = 0; frame < 3000 && !said; ++frame) {
        tapper.Update();
        h.step();
        // Asks for a new save attempt and the notice in the same frame, so the text alone is not
        // enough.
        said = saved_match::saveCount() > succeeded && drawnText(notice);
    }
    EXPECT_TRUE(said) << "a new failure after a success is said again";
    EXPECT_EQ(warningsAbout("saved match"), 2);
}

TEST_F(SavedMatchKeeping, ASavedMatchThatCannotBeReadIsSaidToBeUnreadableAndLeftAsItIs) {
    // Each case puts something unreadable at the save's path, names the reason the warning must
    // give, and tests that the thing is still there afterwards.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string reason;
        std::function<bool(const fs::path&)> unchanged;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file",
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file",
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"too big",
         [](const fs::path& p) {
             // The file begins like a saved match and is then stretched to 1 << 20 = 1048576
             // bytes, far over the limit of 65536, so its size is the reason reported.
             writeFile(p, "tablorix-match 1\n");
             fs::resize_file(p, 1 << 20);
         },
         "larger than 65536 bytes", [](const fs::path& p) { return fs::file_size(p) == 1 << 20; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all, because the case before may have left a folder here.
        fs::remove_all(file());
        c.make(file());
        auto h = openProcess();
        h->load(scenes::MainMenu);
        EXPECT_FALSE(h->shown("BtnContinue"));
        h->load(scenes::MainMenu); // the menu again: said once
        // The whole log is compared, so a repeated warning or an additional one fails too.
        EXPECT_EQ(platform::debugLines(),
                  std::vector<std::string>{"warning: saved match: cannot be read (" + file().string() + ": " +
                                           c.reason + "); it is left as it is"});
        EXPECT_TRUE(c.unchanged(file()));
        EXPECT_FALSE(fs::exists(folder / "saved-match.txt.set-aside"));
    }
}
