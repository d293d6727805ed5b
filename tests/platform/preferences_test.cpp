/*
 * Checks the preference store from the outside: the exact text it saves, what a fresh store reads
 * back from it, and which lines reach the debug log. The file tests write through one store and
 * then open another on the same path, which plays the part of a restart. The key tests use
 * in-memory storage and keep a reference to it, so that they can look at the stored text after the
 * store has taken ownership. The debug log is shared, so the tests clear it before a step whose
 * messages they compare.
 */
#include "platform/services/preferences.hpp"

#include "platform/services/log.hpp"
#include "support/file_text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Compared with the complete list of logged lines, so a file with several bad entries must still
// give this one message and no more.
const std::string kDamaged = "warning: prefs: preferences damaged; what could not be read starts from its default, "
                             "and the file is repaired at the next change";

// Gives each test an empty folder of its own, so that no test reads a file left by another.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // that string then holds the real folder name.
        std::string pattern = testing::TempDir() + "prefs_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The folders config and tablorix are not created here. Tests that plant a file make them
        // first; the others rely on a save to create them.
        file_ = folder_ / "config" / "tablorix" / "preferences.txt";
        clearDebugLog();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Each call builds a separate store on the same path, so a second one has to get its values
    // from the file and not from the first one's memory.
    Preferences open() const { return Preferences(std::make_unique<FilePreferenceStorage>(file_)); }
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a literal list. Throws if the parent folder does not exist.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(PreferencesTest, ValuesSurviveARestartInAWholeFile) {
    {
        Preferences first = open();
        first.SetInt("Theme", 3);
        first.SetInt("GAME_MUSIC", 1);
        first.SetInt("Low", INT_MIN);
        first.SetInt("Theme", 2);
        // Read while the first store is still alive, so the saving cannot be left to its
        // destructor. Keys come out sorted, not in the order they were set, and the second value
        // for Theme replaces its line instead of adding one.
        EXPECT_EQ(readFile(file_), "tablorix-preferences 1\nGAME_MUSIC=1\nLow=-2147483648\nTheme=2\n");
    }
    const Preferences second = open();
    // The fallback 7 differs from the stored 2, so a lookup that missed the key would show.
    EXPECT_EQ(second.GetInt("Theme", 7), 2);
    EXPECT_EQ(second.GetInt("GAME_MUSIC"), 1);
    EXPECT_EQ(second.GetInt("Low"), INT_MIN);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"preferences.txt"}) << "no temporary file is left behind";
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PreferencesTest, MissingFileIsAnEmptyStoreSilently) {
    const Preferences prefs = open();
    EXPECT_FALSE(prefs.HasKey("Theme"));
    EXPECT_EQ(prefs.GetInt("Theme"), 0);
    EXPECT_EQ(prefs.GetInt("Theme", 7), 7);
    EXPECT_TRUE(debugLines().empty());
}

struct DamagedCase {
    const char* name;
    // A std::string and not a C string, because some cases contain NUL bytes.
    std::string contents;
    std::string keptLines; // the well-formed entries that must survive, as the repaired file lists them
};

// Each case runs the whole cycle: open the damaged file, get one warning, save a new key, then
// reopen the result in silence.
TEST_F(PreferencesTest, DamagedFilesGiveDefaultsOneLineAndAreRepairedByTheNextWrite) {
    const std::string header = "tablorix-preferences 1\n";
    // A bad line loses just its own entry, and a bad header does not cost the good lines after it.
    // Values must be plain decimals that fit an int: 2147483648 is one too many, and a plus sign,
    // a leading space or hex is refused. The NUL cases give an explicit length, since a C string
    // would end at the NUL. The 17 is 9 for the line with the NUL and its newline, plus 8 for the
    // Rated line.
    const DamagedCase cases[] = {
        {"garbage",
         "\x7f"
         "ELF\x01\x02\xff\xfe garbage\nmore",
         ""},
        {"empty file", "", ""},
        {"truncated mid-line", header + "Theme=2\nRat", "Theme=2\n"},
        {"truncated mid-value", header + "Rated=1\nTheme=", "Rated=1\n"},
        {"truncated header", "tablorix-pref", ""},
        {"bad header", "tablorix-preferences 2\nTheme=2\n", "Theme=2\n"},
        {"no header", "Theme=2\n", "Theme=2\n"},
        {"huge number", header + "Theme=99999999999999999999\nRated=1\n", "Rated=1\n"},
        {"just past int range", header + "Theme=2147483648\n", ""},
        {"not an integer", header + "Theme=3x\nA=\nB= 4\nC=+5\nD=0x10\n", ""},
        {"line without =", header + "Theme\nRated=1\n", "Rated=1\n"},
        {"blank line", header + "\nRated=1\n", "Rated=1\n"},
        {"empty key", header + "=5\n", ""},
        {"NUL in key", header + std::string("The\0me=3\nRated=1\n", 17), "Rated=1\n"},
        {"NUL in value", header + std::string("Theme=3\0\n", 9), ""},
        {"NUL in header", std::string("tablorix\0preferences 1\nTheme=1\n", 31), "Theme=1\n"},
    };
    fs::create_directories(file_.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file_, c.contents);
        clearDebugLog();

        Preferences damaged = open();
        // The warning comes from opening alone, before a value is asked for.
        EXPECT_EQ(debugLines(), std::vector<std::string>{kDamaged});

        // Zed sorts after the kept keys, so its line can simply be appended to keptLines in the
        // expected text.
        damaged.SetInt("Zed", 9);
        EXPECT_EQ(readFile(file_), header + c.keptLines + "Zed=9\n");
        clearDebugLog();
        const Preferences repaired = open();
        EXPECT_EQ(repaired.GetInt("Zed"), 9);
        EXPECT_TRUE(debugLines().empty());
    }
}

TEST_F(PreferencesTest, UnknownKeysAreKeptAcrossARewrite) {
    fs::create_directories(file_.parent_path());
    writeFile(file_, "tablorix-preferences 1\nFromANewerVersion=42\nTheme=1\n");
    // This store is a temporary, gone at the end of the statement, so the check below depends on
    // what it wrote. A save rewrites the file from what was loaded, so a key nobody asked for has
    // to be loaded as well.
    open().SetInt("Theme", 2);
    const Preferences prefs = open();
    EXPECT_EQ(prefs.GetInt("FromANewerVersion"), 42);
    EXPECT_EQ(prefs.GetInt("Theme"), 2);
    EXPECT_TRUE(debugLines().empty());
}

// What an editor may change is not damage. The carriage return must be dropped before the number
// is checked, or "2\r" would be refused like "3x" above. A last line without a newline counts if
// it is a complete entry, unlike the cut-off "Rat".
TEST_F(PreferencesTest, HandEditedFilesKeepEveryValue) {
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"CRLF line ends", "tablorix-preferences 1\r\nTheme=2\r\nGAME_MUSIC=1\r\n"},
        {"no line end after the last value", "tablorix-preferences 1\nTheme=2\nGAME_MUSIC=1"},
        {"CRLF and no last line end", "tablorix-preferences 1\r\nTheme=2\r\nGAME_MUSIC=1"},
    };
    fs::create_directories(file_.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file_, c.contents);
        clearDebugLog();
        const Preferences prefs = open();
        EXPECT_EQ(prefs.GetInt("Theme"), 2);
        EXPECT_EQ(prefs.GetInt("GAME_MUSIC"), 1);
        EXPECT_TRUE(debugLines().empty());
    }
}

TEST_F(PreferencesTest, CrashBetweenTempFileAndRenameKeepsTheOldValues) {
    open().SetInt("Theme", 1);
    // A save killed before its rename leaves its own temporary file, written maybe only in part.
    writeFile(file_.parent_path() / ".preferences.txt.0badf00d.tmp", "tablorix-preferences 1\nTheme=3\nRa");

    Preferences restarted = open();
    // The leftover says 3 and the real file 1, so this shows which of the two was read.
    EXPECT_EQ(restarted.GetInt("Theme"), 1);
    EXPECT_TRUE(debugLines().empty());

    // A leftover temporary file must not block the next save either.
    restarted.SetInt("Rated", 1);
    EXPECT_EQ(readFile(file_), "tablorix-preferences 1\nRated=1\nTheme=1\n");
}

// Unreadable is handled differently from damaged: a damaged file is repaired at the next save,
// while here saving is given up for the run, so that whatever sits at the path stays. The FIFO
// cases also need the check for a regular file to come before a plain open for reading, which
// would wait for a writer.
TEST_F(PreferencesTest, StoredPreferencesThatCannotBeReadAreLeftAsTheyAre) {
    // The text at the start is well formed, so size is the one reason to refuse this file: 1 << 32
    // bytes is 4 GiB against a limit of 65536 bytes.
    const auto bigFile = [](const fs::path& path) {
        writeFile(path, "tablorix-preferences 1\nTheme=3\n");
        fs::resize_file(path, std::uintmax_t{1} << 32); // sparse: takes no room on the disk
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    } cases[] = {
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, "not a regular file"},
        {"a FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a FIFO",
         [](const fs::path& path) {
             ASSERT_EQ(::mkfifo((path.string() + ".fifo").c_str(), 0600), 0);
             // The target is a bare file name, which resolves in the link's own folder.
             fs::create_symlink(path.filename().string() + ".fifo", path);
         },
         "not a regular file"},
        {"a huge sparse file", bigFile, "larger than 65536 bytes"},
        {"a link that loops", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         "Too many levels of symbolic links"},
    };
    fs::create_directories(file_.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case makes its entry at the same path, and a FIFO or link cannot be created where
        // a name is already taken.
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        c.make(file_);
        // symlink_status looks at the entry itself. Following it would fail on the link that
        // points to itself, and would not notice a link replaced by its target's type.
        const auto before = fs::symlink_status(file_).type();
        std::error_code noThrow;
        // The error_code overload returns false for the looping link instead of throwing. A size
        // of 0 marks the cases with no size to compare.
        const auto sizeBefore = fs::is_regular_file(file_, noThrow) ? fs::file_size(file_) : 0;
        clearDebugLog();

        Preferences prefs = open();
        EXPECT_EQ(debugLines(),
                  std::vector<std::string>{"warning: prefs: preferences cannot be read (" + file_.string() + ": " +
                                           c.reason + "); playing on defaults, and changes will not be saved"});
        EXPECT_EQ(prefs.GetInt("Theme"), 0);
        clearDebugLog();
        prefs.SetInt("Theme", 2);
        EXPECT_EQ(prefs.GetInt("Theme"), 2) << "the change still holds for this run";
        EXPECT_TRUE(debugLines().empty()) << "said once, at start";
        EXPECT_EQ(fs::symlink_status(file_).type(), before);
        if (sizeBefore) {
            EXPECT_EQ(fs::file_size(file_), sizeBefore);
        }
    }
}

TEST_F(PreferencesTest, AFailedSaveIsSaidAndKeepsTheValueInMemory) {
    fs::create_directories(folder_ / "config");
    // With a plain file in the middle of the path, there is nothing to read at the start, and the
    // folder needed for a save cannot be created.
    writeFile(folder_ / "config" / "tablorix", "a file where the folder should be");
    Preferences prefs = open();
    EXPECT_TRUE(debugLines().empty()) << "nothing there to read is no problem";
    prefs.SetInt("Theme", 2);
    EXPECT_EQ(prefs.GetInt("Theme"), 2);
    ASSERT_EQ(debugLines().size(), 1u);
    // The match stops after the path, which leaves the wording of the reason open.
    EXPECT_TRUE(debugLines()[0].starts_with("warning: prefs: a change could not be saved (" + file_.string() + ": "))
        << debugLines()[0];
}

// A key is written as it is, in front of the = on its own line, so one that contains = or a
// newline would not read back as the same key. The empty key and the NUL are also refused when a
// file is loaded.
TEST(PreferencesKeys, KeysThatCannotBeWrittenAreRefused) {
    auto storage = std::make_unique<MemoryPreferenceStorage>();
    // Taken before the move: moving the pointer hands over the storage without relocating it, so
    // the reference stays good while prefs lives.
    const auto& stored = storage->contents();
    Preferences prefs(std::move(storage));
    for (const std::string& key : std::vector<std::string>{"a=b", "a\nb", "", std::string("a\0b", 3), "trailing\n"}) {
        SCOPED_TRACE(key);
        clearDebugLog();
        prefs.SetInt(key, 1);
        EXPECT_FALSE(prefs.HasKey(key));
        EXPECT_EQ(debugLines().size(), 1u);
    }
    // Still without a value, so no refused key led to a save.
    EXPECT_FALSE(stored.has_value());

    prefs.SetInt("odd key:with spaces\t", -5);
    EXPECT_EQ(stored, "tablorix-preferences 1\nodd key:with spaces\t=-5\n");
}

TEST(PreferencesKeys, FailingStorageStillServesTheNewValue) {
    auto storage = std::make_unique<MemoryPreferenceStorage>("tablorix-preferences 1\nTheme=1\n");
    MemoryPreferenceStorage& memory = *storage;
    Preferences prefs(std::move(storage));
    // Switched on after the store has loaded, so that just the save fails: the store then serves 3
    // while the stored text keeps 1.
    memory.setFailSaves(true);
    clearDebugLog();
    prefs.SetInt("Theme", 3);
    EXPECT_EQ(prefs.GetInt("Theme"), 3);
    EXPECT_EQ(memory.contents(), "tablorix-preferences 1\nTheme=1\n");
    EXPECT_EQ(debugLines(), std::vector<std::string>{"warning: prefs: a change could not be saved (saving refused)"});
}

// Callers may hold on to the reference from preferences(), so a new storage must refill that
// instance. Theme is gone afterwards because the values are replaced, not merged.
TEST(ProcessPreferences, InstallingAStorageReloadsTheSameInstance) {
    Preferences& before = preferences();
    before.SetInt("Theme", 1);
    installPreferences(std::make_unique<MemoryPreferenceStorage>("tablorix-preferences 1\nRated=1\n"));
    EXPECT_EQ(&preferences(), &before);
    EXPECT_EQ(before.GetInt("Rated"), 1);
    EXPECT_FALSE(before.HasKey("Theme"));
    // Leaves the process-wide store empty for the tests that run later.
    installPreferences(std::make_unique<MemoryPreferenceStorage>());
}

/// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied because setenv may invalidate the text getenv points to. An empty
    // optional means the variable was unset, which differs from set but empty. The name is kept as
    // a bare pointer, so it must outlive this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FilePreferenceStorage, DefaultPathFollowsXdgConfigHomeThenHome) {
    const ScopedEnv home("HOME", "/home/player");
    const struct {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/srv/cfg", "/srv/cfg/tablorix/preferences.txt"},
        {nullptr, "/home/player/.config/tablorix/preferences.txt"},
        {"", "/home/player/.config/tablorix/preferences.txt"},
        {"relative/cfg", "/home/player/.config/tablorix/preferences.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "unset");
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(FilePreferenceStorage::defaultPath(), fs::path(c.expected));
    }
}

} // namespace
} // namespace platform
