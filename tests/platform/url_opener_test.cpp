/*
 * Covers openUrl() in two stages. UrlOpenerTest installs a recording opener to check which
 * addresses pass and which are refused with a logged reason. DesktopOpenerTest goes back to the
 * built-in opener and puts its own xdg-open script on PATH, so real child processes run without a
 * browser. Since openUrl() returns once the program has started, a later failure appears only when
 * checkOpenedUrls() collects the finished child.
 */
#include "platform/services/url_opener.hpp"

#include "platform/engine/gui.hpp"
#include "platform/services/log.hpp"
#include "platform/services/notice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace platform {
namespace {

// The opener is process-wide state, so each test installs the recorder afresh and removes it
// afterwards; the recorder captures this fixture and must not outlive it.
class UrlOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        setUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
        clearDebugLog();
    }
    void TearDown() override { setUrlOpener(nullptr); }

    std::vector<std::string> opened_;
};

TEST_F(UrlOpenerTest, WebAddressesAreHandedOverExactly) {
    // Letter case, escapes, user, port and fragment must arrive unchanged, so nothing may be
    // normalised on the way.
    for (const char* url : {"http://example.com", "https://example.com/store/apps/details?id=com.Orvandel.Tablorix",
                            "HTTPS://Example.COM/a%20b#top", "hTTp://user@host:8080/p", "http://[::1]:8080/"}) {
        SCOPED_TRACE(url);
        opened_.clear();
        EXPECT_TRUE(openUrl(url));
        EXPECT_EQ(opened_, std::vector<std::string>{url});
    }
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(UrlOpenerTest, EverythingElseIsRefusedWithoutCallingTheOpener) {
    // The address is a std::string because one case holds a NUL, where a plain C string would end.
    // Its length of 22 is the 20 characters up to the slash, the NUL and the x.
    const struct {
        std::string url;
        std::string reason;
    } cases[] = {
        {"file:///etc/passwd", "file"},
        {"javascript:alert(1)", "javascript"},
        {"ftp://example.com/", "ftp"},
        {"httpsx://example.com", "httpsx"},
        {"", "empty"},
        {"https://", "no host"},
        {"https:example.com", "no host"},
        {"http://:80/path", "no host"},
        {"http://user@/path", "no host"},
        {"https://[]:443", "no host"},
        {"example.com", "no scheme"},
        {"//example.com", "no scheme"},
        {"1http://example.com", "no scheme"},
        {"https://exa mple.com", "space or control character"},
        {"https://example.com/\nSet-Cookie", "space or control character"},
        {"https://example.com/\t", "space or control character"},
        {std::string("https://example.com/\0x", 22), "space or control character"},
        {"https://example.com/\x7f", "space or control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        clearDebugLog();
        EXPECT_FALSE(openUrl(c.url));
        EXPECT_EQ(debugLines(), std::vector<std::string>{"warning: url: refused to open an address: " + c.reason});
    }
    // Checked once after the loop: a single hand-over in any of the cases would leave an entry
    // here.
    EXPECT_TRUE(opened_.empty());
}

TEST_F(UrlOpenerTest, TheOpenersAnswerIsReturned) {
    // Takes the recorder's place for this test, and TearDown removes it in the same way.
    setUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(openUrl("https://example.com"));
}

/// Runs the desktop opener with PATH pointing at a folder that holds only what the test puts there.
class DesktopOpenerTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and
        // folder_ can be set only after the call.
        std::string pattern = testing::TempDir() + "url_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Copied before setenv, which may invalidate the pointer that getenv returned.
        if (const char* path = std::getenv("PATH")) oldPath_ = path;
        ::setenv("PATH", folder_.c_str(), 1);
        // With no opener installed, openUrl() uses the desktop one that starts xdg-open.
        setUrlOpener(nullptr);
        clearDebugLog();
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::string oldPath_;
};

TEST_F(DesktopOpenerTest, XdgOpenGetsTheAddressAsOneArgumentWithoutAShell) {
    const auto record = folder_ / "arguments";
    const auto script = folder_ / "xdg-open";
    // The script writes the number of its arguments and then each one on a line. The interpreter
    // has an absolute path and printf must come from the shell itself, because PATH leads only to
    // the test's folder. The temporary stream closes the file at the end of the statement, before
    // anything runs it.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    // Holds substitutions, a separator and a pipe that a shell would act on. ${IFS} takes the
    // place of a space, which openUrl() would refuse before starting anything.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned)&x=`id`;echo|cat";
    ASSERT_TRUE(openUrl(url));
    int status = 0;
    ASSERT_GT(::waitpid(-1, &status, 0), 0); // the opener does not wait, so the test does
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ostringstream arguments;
    arguments << std::ifstream(record).rdbuf();
    // A count of 1 followed by the untouched address shows that it was neither split nor expanded.
    EXPECT_EQ(arguments.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_TRUE(debugLines().empty());
}

// Draws the current notice in a new Gui pass and returns its label texts. Callers look at the last
// one, so at least one label must have been drawn.
std::vector<std::string> noticeTexts() {
    Gui::beginPass();
    drawNotice(0);
    std::vector<std::string> texts;
    for (const GuiLabel& label : Gui::labels()) texts.push_back(label.text);
    return texts;
}

// The folder is empty, so starting the program fails at once and openUrl() itself can report it:
// first the cause, then the address.
TEST_F(DesktopOpenerTest, MissingXdgOpenIsSaidWithTheAddress) {
    EXPECT_FALSE(openUrl("https://example.com/missing"));
    EXPECT_EQ(debugLines(),
              (std::vector<std::string>{"warning: url: could not start xdg-open: No such file or directory",
                                        "warning: url: the page could not be opened: https://example.com/missing"}));
    EXPECT_EQ(noticeTexts().back(), "The page could not be opened:\nhttps://example.com/missing");
}

TEST_F(DesktopOpenerTest, AnXdgOpenThatFailsIsSaidOnceItHasFinished) {
    // Covers a non-zero exit, death by a signal, which has no exit code, and success.
    const struct {
        const char* script;
        bool fails;
    } cases[] = {{"exit 4", true}, {"kill -9 $$", true}, {"exit 0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto script = folder_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n" << c.script << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        clearDebugLog();
        // Replaces any failure notice from the previous case, and shows below that a successful
        // start leaves an existing notice alone.
        showNotice("earlier notice");

        const std::string url = std::string("https://example.com/") + (c.fails ? "fails" : "opens");
        ASSERT_TRUE(openUrl(url)) << "started";
        siginfo_t info{};
        // Blocks until the child has ended, so the check that follows can't run too early.
        ASSERT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0); // finished, left for the check to collect
        checkOpenedUrls();
        if (c.fails) {
            EXPECT_EQ(debugLines(), std::vector<std::string>{"warning: url: the page could not be opened: " + url});
            EXPECT_EQ(noticeTexts().back(), "The page could not be opened:\n" + url);
        } else {
            EXPECT_TRUE(debugLines().empty());
            EXPECT_EQ(noticeTexts().back(), "earlier notice");
        }
        // The result -1 means that no child is left at all; 0 would mean one still running, and a
        // process id one that nobody had collected.
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "collected, no zombie left";
    }
}

} // namespace
} // namespace platform
