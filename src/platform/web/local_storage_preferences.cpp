#include "platform/web/local_storage_preferences.hpp"

#include <emscripten.h>

#include <cstdlib>

#include "platform/log.hpp"

namespace {

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
// A copy of the stored text made with malloc, or null when there is none or storage refuses access.
EM_JS(char*, tablorix_storage_get, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, tablorix_storage_set, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

// clang-format on

} // namespace

namespace platform::web {

LocalStoragePreferenceStorage::LocalStoragePreferenceStorage(std::string key) : key_(std::move(key)) {}

std::optional<std::string> LocalStoragePreferenceStorage::load() {
    char* text = tablorix_storage_get(key_.c_str());
    if (text == nullptr) return std::nullopt;
    std::string contents(text);
    std::free(text);
    return contents;
}

bool LocalStoragePreferenceStorage::save(const std::string& contents) {
    // The text format holds no NUL, so the C string carries all of it.
    return tablorix_storage_set(key_.c_str(), contents.c_str()) != 0;
}

} // namespace platform::web
