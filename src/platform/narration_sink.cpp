#include "platform/narration_sink.hpp"

#include <ostream>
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

std::ostream* stream = nullptr;

} // namespace

void setNarrationStream(std::ostream* out) { stream = out; }

void narrate(std::string_view sentence) {
    if (stream) *stream << sentence << std::endl;
#ifdef __EMSCRIPTEN__
    tablorixNarrateOnPage(std::string(sentence).c_str());
#endif
}

} // namespace platform
