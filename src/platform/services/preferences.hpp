#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/file_store.hpp"

namespace platform {

/// Where the preferences text lives: a file on the desktop, browser storage on the web, memory in tests.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    /// The stored text; Missing when nothing was ever stored, Unreadable (with the reason) when something
    /// is stored that cannot be read.
    virtual ReadResult load() = 0;
    /// Replaces the stored text as one step: afterwards either the old or the new text is stored, never a mix.
    /// Returns nothing on success, else why it failed.
    virtual std::optional<SaveFailure> save(const std::string& contents) = 0;
    /// Forgets the stored text; by default by storing an empty one. Returns an empty string on success.
    virtual std::string remove() {
        const auto failure = save({});
        return failure ? failure->detail : std::string();
    }
    /// Moves the stored text out of the way, where it is no longer loaded; by default it is forgotten.
    virtual std::string setAside() { return remove(); }
};

/// A small text file, read without blocking and saved durably (see writeFileDurably).
class FilePreferenceStorage : public PreferenceStorage {
public:
    /// A preferences file is a few hundred bytes; anything much larger is not one.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    /// `links` says which symbolic links a save follows (see writeFileDurably).
    explicit FilePreferenceStorage(std::filesystem::path file, Links links = Links::Follow);
    ReadResult load() override;
    std::optional<SaveFailure> save(const std::string& contents) override;
    /// Deletes the file.
    std::string remove() override;
    /// Renames the file to the same name with ".set-aside" added, replacing an older one.
    std::string setAside() override;
    /// Deletes what saves killed more than `age` ago left beside the file (see removeStaleTempFiles).
    int removeStaleTempFiles(std::chrono::seconds age) const;

    /// $XDG_CONFIG_HOME/tablorix/preferences.txt, else $HOME/.config/tablorix/preferences.txt.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path file_;
    Links links_;
};

class MemoryPreferenceStorage : public PreferenceStorage {
public:
    explicit MemoryPreferenceStorage(std::optional<std::string> contents = std::nullopt);
    ReadResult load() override;
    std::optional<SaveFailure> save(const std::string& contents) override;

    const std::optional<std::string>& contents() const { return contents_; }
    /// Saves fail while `fail` holds, the cause in plain words being `plain`.
    void setFailSaves(bool fail, std::string plain = "saving is refused") {
        failSaves_ = fail;
        failurePlain_ = std::move(plain);
    }

private:
    std::optional<std::string> contents_;
    bool failSaves_ = false;
    std::string failurePlain_;
};

/// Integers by string key. Reads are map lookups; every write goes through to the storage at once.
class Preferences {
public:
    explicit Preferences(std::unique_ptr<PreferenceStorage> storage);

    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    /// Keys that are empty or hold '=', a newline or a NUL are refused with an error in the log. A change
    /// that cannot be saved still holds in memory, with a warning.
    void SetInt(std::string_view key, int value);

    /// Replaces what is in memory with what the storage holds, keeping every well-formed entry. Stored
    /// text that cannot be read at all is left as it is: the values start from their defaults and no
    /// change is saved over it.
    void load();
    /// False when the stored text could not be read at all, so that no change is saved over it.
    bool savesChanges() const { return !keepStored_; }

    /// Counts the changes to any store's values (writes and loads): a reader that keeps a value reads it
    /// again when this moves.
    static std::uint64_t changes() { return changes_; }

private:
    static inline std::uint64_t changes_ = 0;
    std::unique_ptr<PreferenceStorage> storage_;
    std::map<std::string, int, std::less<>> values_;
    bool keepStored_ = false;
};

/// The process-wide store. Until a storage is installed it keeps its values in memory only.
Preferences& preferences();
/// Reloads the process-wide store from `storage`; references from preferences() stay valid.
void installPreferences(std::unique_ptr<PreferenceStorage> storage);

} // namespace platform
