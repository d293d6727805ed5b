// Feeds arbitrary bytes to the address check. An address that is handed to the opener must be exactly
// the one given, a web address, and free of spaces and control characters; a refused one never is.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/log.hpp"
#include "platform/services/url_opener.hpp"

namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::string> opened;
    static const bool installed = [] {
        platform::setUrlOpener([](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        return true;
    }();
    (void)installed;
    opened.clear();
    const std::string url(reinterpret_cast<const char*>(data), size);
    const bool accepted = platform::openUrl(url);
    if (accepted != !opened.empty()) std::abort();
    if (accepted) {
        if (opened.size() != 1 || opened[0] != url) std::abort();
        if (!startsWithIgnoringCase(url, "http://") && !startsWithIgnoringCase(url, "https://")) std::abort();
        for (unsigned char c : url)
            if (c <= ' ' || c == 0x7f) std::abort();
    }
    platform::clearDebugLog();
    return 0;
}
