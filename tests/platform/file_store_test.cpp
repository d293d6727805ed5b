/*
 * Tests that a durable file write is all or nothing, even when the writing process is killed or
 * two processes save at once. Every key of a generated preferences file holds the same number, so
 * a file that is cut short or mixed from two saves betrays itself when read. Real child processes
 * do the writing, and pipes carry their progress and their start signal. The remaining tests cover
 * the size limit on reads and writing through symbolic links.
 */
#include "platform/services/file_store.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Big enough that a write takes several system calls' worth of pages: a save cut short shows.
constexpr int kKeys = 400;

/// A preferences file in which every key holds `generation`.
std::string generationFile(long generation) {
    std::string text = "tablorix-preferences 1\n";
    for (int k = 0; k < kKeys; ++k) text += "key" + std::to_string(k) + "=" + std::to_string(generation) + "\n";
    return text;
}

/// The generation a preferences file holds, read as the game reads it; fails the test when the file is
/// not whole or its keys disagree.
long generationIn(const fs::path& file) {
    // An empty log is what proves the file was read without complaint, so lines left by earlier
    // reads must go first.
    clearDebugLog();
    const Preferences prefs(std::make_unique<FilePreferenceStorage>(file));
    EXPECT_TRUE(debugLines().empty()) << (debugLines().empty() ? "" : debugLines().front());
    const int generation = prefs.GetInt("key0", -1);
    for (int k = 1; k < kKeys; ++k) {
        const std::string key = "key" + std::to_string(k);
        // The default of -1 matches no generation, so a missing key counts as a disagreement as
        // well.
        if (prefs.GetInt(key, -1) != generation) {
            ADD_FAILURE() << key << " holds " << prefs.GetInt(key, -1) << ", key0 holds " << generation;
            break;
        }
    }
    return generation;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no particular order; sorting makes the result
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
}

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a modifiable
        // string, which then holds the folder's real path.
        std::string pattern = testing::TempDir() + "file_store_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "preferences.txt";
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
    fs::path file_;
};

// Each round forks a writer that saves one generation after another, kills it after a random delay
// of up to 3 ms, and compares what the file holds with what the writer had reported. Generations
// carry on from round to round, so each starts from whatever the last kill left behind.
TEST_F(FileStoreTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewFileWhole) {
    // The result converts to true on failure, so a false value means the file was saved.
    ASSERT_FALSE(writeFileDurably(file_, generationFile(0)));
    // A fixed seed repeats the same delays on every run, though where in a save the kill lands
    // still depends on the machine.
    std::mt19937 random(11);
    long known = 0; // the last generation a writer said it had saved
    for (int round = 0; round < 150; ++round) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const long first = generationIn(file_) + 1;
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::close(channel[0]);
            for (long g = first;; ++g) {
                // The child leaves with _exit, so it never runs the test framework's or the
                // parent's cleanup. An exit here also shows up below, where only death by a signal
                // is accepted.
                if (writeFileDurably(file_, generationFile(g))) ::_exit(1);
                // The number is sent only after the save has returned, so whatever arrives in the
                // pipe was already complete.
                if (::write(channel[1], &g, sizeof g) != sizeof g) ::_exit(1);
            }
        }
        ::close(channel[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when it was killed";
        // Numbers sent before the kill stay in the pipe and can still be read. The loop ends at
        // end of file, which comes only because the parent closed its own copy of the writing end.
        for (long g; ::read(channel[0], &g, sizeof g) == sizeof g;) known = g;
        ::close(channel[0]);

        // Either the save that was cut short never happened, or it happened whole.
        const long held = generationIn(file_);
        SCOPED_TRACE("round " + std::to_string(round));
        // If the file held 7 and the writer reported 8 and 9, it must now hold 9, or 10 if that
        // save finished unreported. With no report at all it holds 7 or 8; first - 1 is needed
        // there because known may lag behind a save whose report was cut off.
        EXPECT_TRUE(held == std::max(known, first - 1) || held == std::max(known, first - 1) + 1)
            << "holds " << held << " after " << known << " was saved";
        if (HasFailure()) return;
    }
}

TEST_F(FileStoreTest, TwoWritersAtOnceNeverCutOrMixTheFile) {
    constexpr int kSaves = 300;
    ASSERT_FALSE(writeFileDurably(file_, generationFile(0)));
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> writers;
    // The two ranges do not overlap, so any number read back tells which writer saved it.
    for (long base : {1000000L, 2000000L}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            char go = 0;
            ::close(start[1]);
            // Each child blocks here until its one byte arrives, so neither gets ahead while the
            // other is still being forked.
            if (::read(start[0], &go, 1) != 1) ::_exit(2);
            for (long g = base + 1; g <= base + kSaves; ++g)
                if (writeFileDurably(file_, generationFile(g))) ::_exit(1);
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "gg", 2), 2); // both start at once
    ::close(start[1]);

    const auto savedByAWriter = [](long g) {
        return (g > 1000000 && g <= 1000000 + kSaves) || (g > 2000000 && g <= 2000000 + kSaves);
    };
    // Read all the while, as a third process starting up would.
    for (std::size_t running = writers.size(); running > 0;) {
        const long held = generationIn(file_);
        ASSERT_FALSE(HasFailure()) << "a reader saw a file cut short or mixed";
        EXPECT_TRUE(held == 0 || savedByAWriter(held)) << held;
        for (pid_t& pid : writers) {
            int status = 0;
            // WNOHANG polls without blocking, so reading goes on while the writers work. A
            // finished writer's pid is set to 0 and skipped from then on, since waitpid would take
            // 0 to mean any child of the process group.
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save succeeded";
                pid = 0;
                --running;
            }
        }
    }
    const long last = generationIn(file_);
    // Whichever writer saved last, its last generation is what remains: 1000300 or 2000300.
    EXPECT_TRUE(last == 1000000 + kSaves || last == 2000000 + kSaves) << last;
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"preferences.txt"}) << "each save cleaned up after itself";
}

TEST_F(FileStoreTest, ReadsStopAtTheirLimit) {
    const std::string text(100, 'x');
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the read.
    std::ofstream(file_) << text;
    const ReadResult whole = readSmallFile(file_, 100);
    EXPECT_EQ(whole.status, ReadResult::Status::Read);
    EXPECT_EQ(whole.text, text);
    // The limit is inclusive: 100 bytes pass a limit of 100, while a limit of 99 refuses the file
    // instead of returning a shortened text.
    const ReadResult tooLong = readSmallFile(file_, 99);
    EXPECT_EQ(tooLong.status, ReadResult::Status::Unreadable);
    EXPECT_EQ(tooLong.reason, "larger than 99 bytes");
    EXPECT_EQ(readSmallFile(folder_ / "missing", 100).status, ReadResult::Status::Missing);
}

TEST_F(FileStoreTest, AChainOfRelativeLinksIsFollowedToTheFileItNames) {
    fs::create_directories(folder_ / "a" / "b");
    std::ofstream(folder_ / "a" / "b" / "real.txt") << "old";
    // A relative link is resolved from the folder that holds it, not from the working directory:
    // "b/real.txt" means a/b/real.txt here. Following outer therefore takes two steps with
    // different base folders.
    fs::create_symlink("b/real.txt", folder_ / "a" / "inner");
    fs::create_symlink("a/inner", folder_ / "outer");
    ASSERT_FALSE(writeFileDurably(folder_ / "outer", "new"));
    // Both links must still be links: a save that replaced the path it was given would put a plain
    // file here and leave real.txt old.
    EXPECT_TRUE(fs::is_symlink(folder_ / "outer"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "a" / "inner"));
    std::ostringstream text;
    text << std::ifstream(folder_ / "a" / "b" / "real.txt").rdbuf();
    EXPECT_EQ(text.str(), "new");
    EXPECT_EQ(namesIn(folder_ / "a" / "b"), std::vector<std::string>{"real.txt"});
}

} // namespace
} // namespace platform
