/*
 * Runs the whole command line against awkward files and checks exit code, messages and what is
 * left on disk. Each run goes through `runLimited`, which gives up root rights in a child process,
 * so that file permissions count and limits do not touch the test itself. The preferences and
 * output tests are tables of cases, and each case starts from an emptied `dir`. The other tests
 * put a FIFO where a file is expected, since a plain open of one could wait for ever.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line_fixture.hpp"
#include "support/child_process.hpp"
#include "support/file_text.hpp"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// Serves as user and group id, both for the files handed over and for the child, so the child owns
// what the test has set up.
constexpr uid_t kNobody = 65534;

// Sorted because a directory iterator gives names in no fixed order, while the tests compare whole
// lists.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

/// Runs the command line in a child process as a user without privileges (the test may run as root,
/// who may read anything and replace /dev/null), with its own configuration folder and `limit` applied
/// first. The text handed back is what it printed on standard error, then "--out--" and standard output.
class CommandLineFilesTest : public CommandLineTest {
protected:
    // Ownership is handed over before the child starts, as the child cannot do it once it has
    // given up root. `lchown` changes a link itself, not the file it points to, so cases such as a
    // link to a missing file work too.
    ChildRun runLimited(const std::vector<std::string>& args, const std::function<void()>& limit = {}) {
        if (::geteuid() == 0)
            for (const auto& entry : fs::recursive_directory_iterator(dir))
                ::lchown(entry.path().c_str(), kNobody, kNobody);
        // The recursive walk leaves out the starting folder itself, and the child needs to own it
        // to create files there.
        if (::geteuid() == 0) ::lchown(dir.c_str(), kNobody, kNobody);
        return runInChild([&](std::string& text) {
            ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
            // The order matters: after `setuid` the process may no longer change its groups. A
            // failure gives 99, which no test here expects, so a run with root rights cannot pass
            // unnoticed.
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return 99;
            // The limit comes last before the run, so it covers the command line and not the steps
            // that prepare the child.
            if (limit) limit();
            const int code = run(args);
            // Standard error goes first so that the tests can match a message at the very start of
            // the text.
            text = err.str() + "--out--\n" + out.str();
            return code;
        });
    }
};

/// Files no bigger than `bytes`; a write past that fails with "File too large" instead of a signal.
void limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The soft and the hard limit are the same, so an unprivileged process cannot raise its limit
    // again.
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// One preferences case: `make` runs in the test process on an emptied folder, then the child runs,
// then `check` looks at the same path. `warning` is matched as a beginning, so it may stop before
// text that depends on the system.
struct PrefsCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make; // sets the file up, gives the --prefs argument
    std::string warning;                               // on standard error, empty: none at all
    std::function<void(const fs::path& prefs)> check;  // what must hold afterwards
};

// Every case must end with exit code 0: bad preferences cost at most one warning. Where the file
// can be used, the run adds "FirstBootUp=1" to it; where it cannot, the file must be left as it
// was.
TEST_F(CommandLineFilesTest, BadPreferencesFilesAndPathsNeverStopAGameNorGetReplaced) {
    const std::string unreadable = "tablorix: warning: prefs: preferences cannot be read (";
    const std::string header = "tablorix-preferences 1\n";
    // The first four cases are not regular files, and reading them could hang: a FIFO waits for a
    // writer and /dev/zero has no end. The expected texts contain `dir`, so every case must use
    // that same path.
    const PrefsCase cases[] = {
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "p");
             return d / "p";
         },
         unreadable + (dir / "p").string() + ": not a regular file)",
         [](const fs::path& p) { EXPECT_TRUE(fs::is_directory(p)); }},
        {"a FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "p").c_str(), 0644);
             return d / "p";
         },
         unreadable + (dir / "p").string() + ": not a regular file)",
         [](const fs::path& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
        {"/dev/null", [](const fs::path&) { return fs::path("/dev/null"); },
         unreadable + "/dev/null: not a regular file)",
         [](const fs::path& p) { EXPECT_TRUE(fs::is_character_file(p)); }},
        {"/dev/zero", [](const fs::path&) { return fs::path("/dev/zero"); },
         unreadable + "/dev/zero: not a regular file)",
         [](const fs::path& p) { EXPECT_TRUE(fs::is_character_file(p)); }},
        {"a huge sparse file",
         [&](const fs::path& d) {
             writeFile(d / "p", header + "Theme=3\n");
             // The file grows to 8 GiB without filling the disk. The header stays valid, so only
             // the size can be the reason for refusal, and 2 to the power 33 cut down to 32 bits
             // would be 0, which a size check on a narrow type would let through.
             fs::resize_file(d / "p", std::uintmax_t{1} << 33);
             return d / "p";
         },
         unreadable + (dir / "p").string() + ": larger than 65536 bytes)",
         [](const fs::path& p) { EXPECT_EQ(fs::file_size(p), std::uintmax_t{1} << 33); }},
        {"a file its owner may not read",
         [&](const fs::path& d) {
             writeFile(d / "p", header + "Theme=3\n");
             // Mode 0 does not stop root from reading, so this case depends on the child's change
             // of user.
             fs::permissions(d / "p", fs::perms::none);
             return d / "p";
         },
         unreadable + (dir / "p").string() + ": Permission denied)",
         [&](const fs::path& p) { EXPECT_EQ(readFile(p), header + "Theme=3\n"); }},
        {"a link to a file, which is replaced in its place",
         [&](const fs::path& d) {
             fs::create_directory(d / "real");
             writeFile(d / "real" / "prefs.txt", header + "Theme=3\n");
             // A relative target is resolved from the link's own folder, here `dir`, and so leads
             // to real/prefs.txt.
             fs::create_symlink("real/prefs.txt", d / "p");
             return d / "p";
         },
         "",
         [&](const fs::path& p) {
             // Saving must go through the link: replacing the link itself with a file would leave
             // the real file with its old contents.
             EXPECT_TRUE(fs::is_symlink(p));
             // The stored theme survives and the new key comes before it, as the keys are written
             // in sorted order.
             EXPECT_EQ(readFile(dir / "real" / "prefs.txt"), header + "FirstBootUp=1\nTheme=3\n");
             // Nothing else may be left beside the real file, such as a temporary file from the
             // save.
             EXPECT_EQ(namesIn(dir / "real"), std::vector<std::string>{"prefs.txt"});
         }},
        {"a link to nothing yet",
         [](const fs::path& d) {
             // The target does not exist when the run starts, so reading finds no preferences and
             // gives no warning; saving then creates the target.
             fs::create_symlink("later.txt", d / "p");
             return d / "p";
         },
         "",
         [&](const fs::path& p) {
             EXPECT_TRUE(fs::is_symlink(p));
             EXPECT_EQ(readFile(dir / "later.txt"), header + "FirstBootUp=1\n");
         }},
        {"a file only its owner may read, which stays so",
         [&](const fs::path& d) {
             writeFile(d / "p", header + "Theme=1\n");
             // Mode 0640 differs from the common default of 0644, so a save that makes a new file
             // without copying the mode would show up here.
             fs::permissions(d / "p", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
             return d / "p";
         },
         "",
         [&](const fs::path& p) {
             EXPECT_EQ(fs::status(p).permissions(),
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
             EXPECT_EQ(readFile(p), header + "FirstBootUp=1\nTheme=1\n");
         }},
        {"a name of 255 characters", [](const fs::path& d) { return d / std::string(255, 'n'); }, "",
         [&](const fs::path& p) { EXPECT_EQ(readFile(p), header + "FirstBootUp=1\n"); }},
        {"a hand-edited file with CRLF and no last line end",
         [&](const fs::path& d) {
             // Three things are read at once: a header with CRLF, a value followed by CRLF, and a
             // last line without an end. The save writes plain line feeds and sorts the keys, so
             // GAME_MUSIC moves before Theme.
             writeFile(d / "p", "tablorix-preferences 1\r\nTheme=2\r\nGAME_MUSIC=1");
             return d / "p";
         },
         "", [&](const fs::path& p) { EXPECT_EQ(readFile(p), header + "FirstBootUp=1\nGAME_MUSIC=1\nTheme=2\n"); }},
        {"a path below a file",
         [](const fs::path& d) {
             // A regular file stands where a folder is needed. The expected warning is about
             // saving, not reading, and ends before the system's own reason.
             writeFile(d / "file", "");
             return d / "file" / "p";
         },
         "tablorix: warning: prefs: a change could not be saved (" + (dir / "file" / "p").string() +
             ": cannot create its folder: ",
         [&](const fs::path&) { EXPECT_EQ(readFile(dir / "file"), ""); }},
    };
    for (const PrefsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the folder keeps one case's "p" from reaching the next, which often uses the same
        // name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path prefs = c.make(dir);
        // The seat screen records "FirstBootUp" as it is built: a run that reads and saves.
        const ChildRun child = runLimited({"--headless", "--dump-scene", "2", "--prefs", prefs.string()});
        EXPECT_EQ(child.exitCode(), 0) << child.text;
        // Cuts off standard output at the marker, so the scene dump does not count as a warning.
        const std::string printed = child.text.substr(0, child.text.find("--out--"));
        if (c.warning.empty()) {
            EXPECT_EQ(printed, "");
        } else {
            EXPECT_THAT(printed, testing::StartsWith(c.warning));
            // One line end means one warning line, although the run both reads and saves the
            // preferences.
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        }
        c.check(prefs);
    }
}

// A run that opened the FIFO for plain reading would wait for a writer. It has to notice the file
// type, warn and go on with its defaults.
TEST_F(CommandLineFilesTest, AnAdsSettingsFileThatIsNoFileIsSkippedWithoutWaiting) {
    // This path lies under the folder that `runLimited` sets as XDG_CONFIG_HOME, which is how the
    // child finds it.
    const fs::path conf = dir / "config" / "tablorix" / "ads.conf";
    fs::create_directories(conf.parent_path());
    ASSERT_EQ(::mkfifo(conf.c_str(), 0644), 0);
    // A scene dump and a headless match are both tried, so the warning is checked for either way
    // of running.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--dump-scene", "1"},
          std::vector<std::string>{"--headless", "--seats", "cpu,cpu,none,none"}}) {
        SCOPED_TRACE(args.back());
        const ChildRun child = runLimited(args);
        EXPECT_EQ(child.exitCode(), 0) << child.text;
        EXPECT_THAT(child.text, HasSubstr("tablorix: warning: ads: " + conf.string() +
                                          " cannot be read (not a regular file); using the defaults"));
    }
}

// Checks that an unusable events path ends the run before any match, and that the FIFO itself is
// left alone.
TEST_F(CommandLineFilesTest, AnEventsFileThatIsAFifoIsRefusedAtOnceWithoutWaitingForAReader) {
    const fs::path fifo = dir / "ev.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for writing waits for a reader, which never comes: the alarm ends a run that waits.
    const ChildRun child = runLimited({"--headless", "--events", fifo.string()}, [] { ::alarm(20); });
    // A run stopped by the alarm would die by its signal and not give code 2. The tests of failed
    // writes below expect 1 instead.
    EXPECT_EQ(child.exitCode(), 2) << child.text;
    EXPECT_THAT(child.text, testing::StartsWith("tablorix: cannot write the events file " + fifo.string() +
                                                ": not a regular file"));
    // The path must still be a FIFO, so the run has not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// Each case must exit with 1, begin with its own message and leave exactly the listed files. After
// the table, the same screenshot is taken over an existing file, first under a limit and then
// without one.
TEST_F(CommandLineFilesTest, OutputThatCannotBeWrittenWhollyIsAFailureAndLeavesNoPartialFile) {
    const fs::path shot = dir / "shot.png";
    const fs::path events = dir / "ev.jsonl";
    const std::string old = "the picture before";
    const struct {
        const char* name;
        std::vector<std::string> args;
        rlim_t fileLimit; // 0: none
        std::string message;
        // Sorted names in `dir` after the run. The events case keeps ev.jsonl, while the failed
        // screenshots leave nothing.
        std::vector<std::string> filesAfter;
    } cases[] = {
        {"events on a full disk",
         {"--headless", "--events", "/dev/full"},
         0,
         "tablorix: could not write the events file /dev/full: No space left on device",
         {}},
        {"events past the size a file may have",
         {"--headless", "--matches", "3", "--events", events.string()},
         20000,
         "tablorix: could not write the events file " + events.string() + ": File too large",
         {"ev.jsonl"}},
        {"a screenshot past the size a file may have",
         {"--screenshot", "1", shot.string(), "--frames", "2"},
         20000,
         "tablorix: error: png: cannot write " + shot.string() + ": cannot write it: File too large",
         {}},
        {"a screenshot into a missing folder",
         {"--screenshot", "1", (dir / "none" / "x.png").string(), "--frames", "2"},
         0,
         "tablorix: error: png: cannot write " + (dir / "none" / "x.png").string(),
         {}},
        {"a screenshot onto a folder",
         {"--screenshot", "1", dir.string(), "--frames", "2"},
         0,
         "tablorix: error: png: cannot write " + dir.string() + ": not a regular file",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied first, since `filesAfter` is compared with everything found in it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const ChildRun child = runLimited(c.args, [&] {
            // A limit of 0 means none here; passed on as it is, it would forbid writing even one
            // byte to a file.
            if (c.fileLimit) limitFileSize(c.fileLimit);
        });
        EXPECT_EQ(child.exitCode(), 1) << child.text;
        EXPECT_THAT(child.text, testing::StartsWith(c.message));
        EXPECT_THAT(child.text, Not(HasSubstr("matches finished"))) << "no summary of a run whose output was lost";
        EXPECT_EQ(namesIn(dir), c.filesAfter) << "no temporary file left behind";
    }

    // The table covers targets that did not exist before; here an older picture is at stake. The
    // 20000 bytes are too few for the new one, so its write fails partway.
    writeFile(shot, old);
    const ChildRun child =
        runLimited({"--screenshot", "1", shot.string(), "--frames", "2"}, [] { limitFileSize(20000); });
    EXPECT_EQ(child.exitCode(), 1) << child.text;
    EXPECT_EQ(readFile(shot), old) << "a failed screenshot keeps the file it would have replaced";
    // The old picture is the only file left, so the failed attempt has also removed what it had
    // written.
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"shot.png"});

    // The same command without the limit succeeds, which shows that the size limit caused the
    // failure above and that an existing file can be replaced.
    const ChildRun whole = runLimited({"--screenshot", "1", shot.string(), "--frames", "2"});
    EXPECT_EQ(whole.exitCode(), 0) << whole.text;
    // A PNG file starts with the byte 0x89 and then the letters "PNG", so the three characters
    // from index 1 are compared.
    EXPECT_EQ(readFile(shot).substr(1, 3), "PNG");
}

} // namespace
