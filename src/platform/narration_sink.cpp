#include "platform/narration_sink.hpp"

#include <cstdio>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_js.h>

// The page defines window.tablorixNarrate(text); a page without it simply hears nothing.
EM_JS(void, tablorixNarrateOnPage, (const char* text), {
    if (typeof window != = "undefined" && typeof window.tablorixNarrate == = "function")
        window.tablorixNarrate(UTF8ToString(text));
});
#endif

namespace platform {
namespace {

bool onStdout = false;

} // namespace

void setNarrationOnStdout(bool on) { onStdout = on; }

void narrate(std::string_view sentence) {
    if (onStdout) {
        std::fwrite(sentence.data(), 1, sentence.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
#ifdef __EMSCRIPTEN__
    tablorixNarrateOnPage(std::string(sentence).c_str());
#endif
}

} // namespace platform
