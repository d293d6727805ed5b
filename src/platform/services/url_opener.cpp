#include "platform/services/url_opener.hpp"

#include "platform/services/log.hpp"
#include "platform/services/notice.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool validScheme(std::string_view scheme) {
    const auto isAlpha = [](unsigned char c) { return std::isalpha(c) != 0; };
    return !scheme.empty() && isAlpha(scheme.front()) &&
           std::all_of(scheme.begin(), scheme.end(), [&](unsigned char c) {
               return isAlpha(c) || std::isdigit(c) || c == '+' || c == '-' || c == '.';
           });
}

/// Why `url` must not be opened, or nothing when it is a web address with a host.
std::optional<std::string> refusal(std::string_view url) {
    if (url.empty()) return "empty";
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return "space or control character";
    const auto colon = url.find(':');
    const auto scheme = url.substr(0, colon);
    if (colon == std::string_view::npos || !validScheme(scheme)) return "no scheme";
    if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https")) return std::string(scheme);

    auto rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return "no host";
    rest.remove_prefix(2);
    auto host = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    host = host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':'));
    if (host.empty()) return "no host";
    return std::nullopt;
}

void reportUnopened(const std::string& url) {
    logWarning("url", "the page could not be opened: " + url);
    showNotice("The page could not be opened:\n" + url);
}

struct Launched {
    pid_t pid;
    std::string url;
};

std::vector<Launched>& launched() {
    static std::vector<Launched> openers;
    return openers;
}

bool spawnXdgOpen([[maybe_unused]] const std::string& url) {
#ifdef __EMSCRIPTEN__
    // WebAssembly starts no programs: the browser build installs an opener of its own, and under node
    // (headless runs) there is nothing to show a page in.
    logWarning("url", "could not start xdg-open: no programs run here");
    return false;
#else
    checkOpenedUrls();
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = ::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ); error != 0) {
        logWarning("url", std::string("could not start xdg-open: ") + std::strerror(error));
        return false;
    }
    launched().push_back({pid, url});
    return true;
#endif
}

UrlOpener& currentOpener() {
    static UrlOpener opener = spawnXdgOpen;
    return opener;
}

} // namespace

void setUrlOpener(UrlOpener opener) { currentOpener() = opener ? std::move(opener) : UrlOpener(spawnXdgOpen); }

bool openUrl(std::string_view url) {
    if (const auto reason = refusal(url)) {
        logWarning("url", "refused to open an address: " + *reason);
        return false;
    }
    const std::string address(url);
    if (currentOpener()(address)) return true;
    reportUnopened(address);
    return false;
}

// Collects openers that have finished, so none stays a zombie for long, without taking SIGCHLD away from
// the rest of the program. A pid someone else already reaped (ECHILD) is dropped without a word.
void checkOpenedUrls() {
    std::vector<std::string> failed;
    std::erase_if(launched(), [&](const Launched& opener) {
        int status = 0;
        const pid_t result = ::waitpid(opener.pid, &status, WNOHANG);
        if (result == opener.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failed.push_back(opener.url);
        return result == opener.pid || (result < 0 && errno != EINTR);
    });
    for (const std::string& url : failed) reportUnopened(url);
}

} // namespace platform
