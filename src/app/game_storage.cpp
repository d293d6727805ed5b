#include "app/game_storage.hpp"

#include <chrono>
#include <filesystem>
#include <memory>

#include "match/saved_match.hpp"
#include "platform/services/preferences.hpp"

namespace {

constexpr const char* kSavedMatchFile = "saved-match.txt";
// A save takes milliseconds: a temporary file this old was left by a process that was killed mid-save.
constexpr std::chrono::seconds kStaleTempAge{60};

} // namespace

void installGameStorage(const std::optional<std::string>& prefs, bool window) {
    if (!prefs && !window) {
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
        saved_match::install(nullptr);
        return;
    }
    const std::filesystem::path file =
        prefs ? std::filesystem::path(*prefs) : platform::FilePreferenceStorage::defaultPath();
    auto storage = std::make_unique<platform::FilePreferenceStorage>(file);
    const platform::FilePreferenceStorage& preferences = *storage;
    platform::installPreferences(std::move(storage));
    // Preferences that cannot be read (a device, a FIFO, a folder) save nothing, and nothing is written
    // beside them either.
    if (!platform::preferences().savesChanges()) {
        saved_match::install(nullptr);
        return;
    }
    preferences.removeStaleTempFiles(kStaleTempAge);
    std::unique_ptr<platform::FilePreferenceStorage> match;
    if (window) {
        match = std::make_unique<platform::FilePreferenceStorage>(file.parent_path() / kSavedMatchFile,
                                                                  platform::Links::WithinFolder);
        match->removeStaleTempFiles(kStaleTempAge);
    }
    saved_match::install(std::move(match));
}
