#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the preferences text lives: a file on the desktop, browser storage on the web, memory in tests.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    /// The stored text, or nothing when there is none (or it cannot be read; the storage logs that itself).
    virtual std::optional<std::string> load() = 0;
    /// Replaces the stored text as one step: afterwards either the old or the new text is stored, never a mix.
    virtual bool save(const std::string& contents) = 0;
    /// Forgets the stored text; by default by storing an empty one.
    virtual bool remove() { return save({}); }
    /// Moves the stored text out of the way, where it is no longer loaded; by default it is forgotten.
    virtual bool setAside() { return remove(); }
};

class FilePreferenceStorage : public PreferenceStorage {
public:
    explicit FilePreferenceStorage(std::filesystem::path file);
    std::optional<std::string> load() override;
    bool save(const std::string& contents) override;
    bool remove() override;
    /// Renames the file to the same name with ".set-aside" added, replacing an older one.
    bool setAside() override;

    const std::filesystem::path& path() const { return file_; }

    /// $XDG_CONFIG_HOME/tablorix/preferences.txt, else $HOME/.config/tablorix/preferences.txt.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path file_;
};

class MemoryPreferenceStorage : public PreferenceStorage {
public:
    explicit MemoryPreferenceStorage(std::optional<std::string> contents = std::nullopt);
    std::optional<std::string> load() override;
    bool save(const std::string& contents) override;

    const std::optional<std::string>& contents() const { return contents_; }
    void setFailSaves(bool fail) { failSaves_ = fail; }

private:
    std::optional<std::string> contents_;
    bool failSaves_ = false;
};

/// Integers by string key. Reads are map lookups; every write goes through to the storage at once.
class Preferences {
public:
    explicit Preferences(std::unique_ptr<PreferenceStorage> storage);

    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    /// Keys that are empty or hold '=', a newline or a NUL are refused with a debug line.
    void SetInt(std::string_view key, int value);

    /// Replaces what is in memory with what the storage holds, keeping every well-formed entry.
    void load();

private:
    std::unique_ptr<PreferenceStorage> storage_;
    std::map<std::string, int, std::less<>> values_;
};

/// The process-wide store. Until a storage is installed it keeps its values in memory only.
Preferences& preferences();
/// Reloads the process-wide store from `storage`; references from preferences() stay valid.
void installPreferences(std::unique_ptr<PreferenceStorage> storage);

} // namespace platform
