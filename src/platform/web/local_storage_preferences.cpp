#include "platform/web/local_storage_preferences.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The bodies are JavaScript, which clang-format would mangle.
// clang-format off
// A copy of the stored text made with malloc, or null when there is none; `length` is set to its
// length in bytes (it may hold NULs), `refused` when the browser refuses access to its storage.
EM_JS(char*, tablorix_storage_get, (const char* key, int* length, int* refused), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        const size = lengthBytesUTF8(text);
        const copy = _malloc(size + 1);
        stringToUTF8(text, copy, size + 1);
        HEAP32[length >> 2] = size;
        return copy;
    } catch (e) {
        HEAP32[refused >> 2] = 1;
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

ReadResult LocalStoragePreferenceStorage::load() {
    int length = 0, refused = 0;
    char* text = tablorix_storage_get(key_.c_str(), &length, &refused);
    if (refused != 0) return {ReadResult::Status::Unreadable, {}, "the browser refuses access to its storage"};
    if (text == nullptr) return {};
    ReadResult read{ReadResult::Status::Read, std::string(text, static_cast<std::size_t>(length)), {}};
    std::free(text);
    return read;
}

std::optional<SaveFailure> LocalStoragePreferenceStorage::save(const std::string& contents) {
    // What the game writes holds no NUL, so the C string carries all of it.
    if (tablorix_storage_set(key_.c_str(), contents.c_str()) != 0) return std::nullopt;
    return SaveFailure{"the browser's storage refused it (full, or switched off)", "the browser's storage is full"};
}

} // namespace platform::web
