/*
 * Plays the start of a match with real files on disk and then looks at which files exist. Each
 * test prepares a config folder, calls startMatch() with a preferences path inside it and compares
 * the folder with what it expects. A second folder, elsewhere, shows whether anything was written
 * or deleted through a link that leads out of config.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_storage.hpp"
#include "app/seat_list.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"
#include "support/file_text.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

// Lists direct entries only, including links and names that begin with a dot. Sorting is needed
// because directory_iterator gives no fixed order and the tests compare whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class GameStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters inside this string, so afterwards it holds the
        // real folder name.
        std::string pattern = ::testing::TempDir() + "storage_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "config");
        fs::create_directories(root / "elsewhere");
    }
    void TearDown() override { fs::remove_all(root); }

    /// A window run with these preferences, started straight on a match with a person seat, which saves
    /// at its first rest point.
    void startMatch(const fs::path& prefs) {
        // Lives until the function returns, so the callers look at the folders after the run is
        // over.
        Harness h;
        // Comes before the scene is loaded, so that storage is in place when the match reaches the
        // point where it saves.
        installGameStorage(prefs.string(), true);
        applySeats({U, C, N, N});
        h.load(scenes::Board);
        h.step(10);
    }

    fs::path root;
};

} // namespace

TEST_F(GameStorageTest, TheSavedMatchIsWrittenOnlyWhereThePreferencesAreAndCanBeSaved) {
    const fs::path config = root / "config";
    const struct {
        const char* what;
        // Called in the loop after the folders are rebuilt. A link or FIFO made while the table is
        // being filled would be deleted before its case ran.
        std::function<fs::path()> make; // gives the preferences file
        // The full sorted content of the folder, so a leftover temporary file fails the case too.
        // The first case also shows that no preferences file gets created.
        std::vector<std::string> configAfter;
        std::vector<std::string> elsewhereAfter;
    } cases[] = {
        {"sound preferences", [&] { return config / "prefs.txt"; }, {"saved-match.txt"}, {}},
        {"preferences that are a FIFO, where changes are not saved",
         [&] {
             ::mkfifo((config / "prefs.txt").c_str(), 0644);
             return config / "prefs.txt";
         },
         {"prefs.txt"},
         {}},
        {"preferences that are a folder",
         [&] {
             fs::create_directory(config / "prefs.txt");
             return config / "prefs.txt";
         },
         {"prefs.txt"},
         {}},
        {"a saved match that is a link to nothing yet outside the folder",
         [&] {
             // Following this link would create match.txt in elsewhere, which the empty last list
             // rules out.
             fs::create_symlink(root / "elsewhere" / "match.txt", config / "saved-match.txt");
             return config / "prefs.txt";
         },
         {"saved-match.txt"},
         {}},
        {"a saved match that is a link within the folder, followed as the preferences' links are",
         [&] {
             // A relative target is resolved from the link's own folder, so the match ends up in
             // config/real-match.txt and the link remains.
             fs::create_symlink("real-match.txt", config / "saved-match.txt");
             return config / "prefs.txt";
         },
         {"real-match.txt", "saved-match.txt"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config);
        fs::remove_all(root / "elsewhere");
        fs::create_directories(config);
        fs::create_directories(root / "elsewhere");
        startMatch(c.make());
        EXPECT_EQ(namesIn(config), c.configAfter);
        EXPECT_EQ(namesIn(root / "elsewhere"), c.elsewhereAfter) << "nothing written outside the folder";
    }
    // Reads what the last case of the loop left behind, so that case has to stay last in the
    // table.
    EXPECT_TRUE(fs::is_symlink(config / "saved-match.txt"));
    EXPECT_TRUE(readFile(config / "real-match.txt").starts_with("tablorix-match "));
}

// To be removed, a file must be old and its name must be a dot, the saved match's or the
// preferences' file name, eight lowercase hexadecimal digits and .tmp. The other rows each miss
// one of these, such as 0123abc with seven digits.
TEST_F(GameStorageTest, AStartRemovesTheStaleTemporaryFilesOfItsOwnSavesOnly) {
    const fs::path config = root / "config";
    // Taken from the file system's clock because last_write_time() expects a time of that type.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    const struct {
        const char* name;
        bool stale; // old enough
        bool removed;
    } files[] = {
        {".saved-match.txt.0123abcd.tmp", true, true},   {".prefs.txt.ffffffff.tmp", true, true},
        {".saved-match.txt.4567cdef.tmp", false, false}, // a save under way in another game
        {".saved-match.txt.0123ABCD.tmp", true, false},  // not a name this program makes
        {".saved-match.txt.0123abc.tmp", true, false},   {".saved-match.txt.0123abcd.tmp~", true, false},
        {".notes.txt.0123abcd.tmp", true, false},        {"saved-match.txt.0123abcd.tmp", true, false},
    };
    for (const auto& f : files) {
        writeFile(config / f.name, "partial");
        // Set after writing, since writing renews the file's time.
        if (f.stale) fs::last_write_time(config / f.name, old);
    }
    fs::create_directory(config / ".saved-match.txt.89abcdef.tmp"); // a folder of that name is not ours
    fs::last_write_time(config / ".saved-match.txt.89abcdef.tmp", old);
    writeFile(root / "elsewhere" / "target", "");
    fs::create_symlink(root / "elsewhere" / "target", config / ".saved-match.txt.76543210.tmp");

    startMatch(config / "prefs.txt");
    for (const auto& f : files) EXPECT_EQ(fs::exists(config / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(config / ".saved-match.txt.89abcdef.tmp"));
    EXPECT_TRUE(fs::is_symlink(config / ".saved-match.txt.76543210.tmp"));
    // Shows that the link's target was left alone as well as the link.
    EXPECT_TRUE(fs::exists(root / "elsewhere" / "target"));
}
