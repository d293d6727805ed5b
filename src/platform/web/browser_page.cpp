#include "platform/web/browser_page.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "platform/services/log.hpp"

namespace {

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, tablorix_page_event, (const char* json), { window.tablorixPage.matchEvent(UTF8ToString(json)); });
EM_JS(void, tablorix_page_screen, (int scene, int dialog), { window.tablorixPage.screen(scene, dialog !== 0); });
EM_JS(void, tablorix_page_rest, (), { window.tablorixPage.restPoint(); });
EM_JS(void, tablorix_page_frames, (double frames), { window.tablorixFramesDrawn = frames; });
EM_JS(void, tablorix_page_awake, (int on), { window.tablorixPage.keepAwake(on !== 0); });
// The new tab gets no handle back to the game's page.
EM_JS(int, tablorix_page_open, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
EM_JS(void, tablorix_page_ended, (), { window.tablorixPage.ended(); });
EM_JS(void, tablorix_page_narrate, (const char* text), { window.tablorixNarrate(UTF8ToString(text)); });
// The page address's `seed`: -1 when there is none, -2 when it is not a whole number below 2^53 as
// written plainly.
EM_JS(double, tablorix_page_seed, (), {
    const value = new URLSearchParams(location.search).get("seed");
    if (value === null) return -1;
    const seed = Number(value);
    return Number.isSafeInteger(seed) && seed >= 0 && String(seed) === value ? seed : -2;
});
// The address in the page's `tablorix-game-page` meta tag, made absolute, as a malloc'd string; null
// when there is none or it is not a web address.
EM_JS(char*, tablorix_page_game_page, (), {
    const tag = document.querySelector('meta[name="tablorix-game-page"]');
    const text = tag ? tag.content.trim() : "";
    if (text === "") return 0;
    let address;
    try {
        address = new URL(text, location.href);
    } catch (e) {
        return 0;
    }
    if (address.protocol !== "https:" && address.protocol !== "http:") return 0;
    const size = lengthBytesUTF8(address.href) + 1;
    const copy = _malloc(size);
    stringToUTF8(address.href, copy, size);
    return copy;
});
// clang-format on

} // namespace

namespace platform::web {

void publishMatchEvent(const std::string& json) { tablorix_page_event(json.c_str()); }
void publishScreen(int scene, bool dialogOpen) { tablorix_page_screen(scene, dialogOpen ? 1 : 0); }
void publishRestPoint() { tablorix_page_rest(); }
void publishFramesDrawn(std::uint64_t frames) { tablorix_page_frames(static_cast<double>(frames)); }
void keepScreenAwake(bool on) { tablorix_page_awake(on ? 1 : 0); }
bool openInBrowser(const std::string& url) { return tablorix_page_open(url.c_str()) != 0; }
void showEnded() { tablorix_page_ended(); }
void narrate(const std::string& sentence) { tablorix_page_narrate(sentence.c_str()); }

std::string gamePage() {
    char* address = tablorix_page_game_page();
    if (!address) return {};
    std::string page(address);
    std::free(address);
    return page;
}

std::optional<std::uint64_t> seedFromAddress() {
    const double seed = tablorix_page_seed();
    if (seed == -2) platform::logWarning("page", "the address's seed is not a whole number: a random one is used");
    if (seed < 0) return std::nullopt;
    return static_cast<std::uint64_t>(seed);
}

} // namespace platform::web
