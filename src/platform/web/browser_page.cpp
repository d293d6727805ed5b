#include "platform/web/browser_page.hpp"

#include <emscripten.h>

namespace {

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
EM_JS(void, tablorix_page_event, (const char* json), { window.tablorixPage.matchEvent(UTF8ToString(json)); });
EM_JS(void, tablorix_page_scene, (int scene), { window.tablorixScene = scene; });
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
// clang-format on

} // namespace

namespace platform::web {

void publishMatchEvent(const std::string& json) { tablorix_page_event(json.c_str()); }
void publishScene(int scene) { tablorix_page_scene(scene); }
void publishFramesDrawn(std::uint64_t frames) { tablorix_page_frames(static_cast<double>(frames)); }
void keepScreenAwake(bool on) { tablorix_page_awake(on ? 1 : 0); }
bool openInBrowser(const std::string& url) { return tablorix_page_open(url.c_str()) != 0; }
void showEnded() { tablorix_page_ended(); }
void narrate(const std::string& sentence) { tablorix_page_narrate(sentence.c_str()); }

} // namespace platform::web
