/*
 * Keeps integer settings in a map and mirrors them to a storage as text: a header line, then one
 * `key=value` line per entry. A write changes the map first, then serializes the whole map and
 * hands it over, so a save replaces the full text. Loading runs the other way and salvages the
 * entries that parse. The file storage writes a temporary file beside the target and renames it
 * over the old one; the memory storage holds the string itself and backs the process-wide store at
 * first.
 */
#include "platform/preferences.hpp"

#include "platform/log.hpp"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kHeaderLine = "tablorix-preferences 1\n";

// The explicit length 3 keeps the NUL in the searched set; without it the literal would end there.
// A key holding '=' or a newline would be split wrongly when read back.
bool validKey(std::string_view key) {
    return !key.empty() && key.find_first_of(std::string_view("=\n\0", 3)) == std::string_view::npos;
}

// The whole text must be one int: "12" gives 12, while "12x" stops early and "" or 2147483648 give
// an error, so all three yield nothing.
std::optional<int> parseValue(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Adds every well-formed entry of `text` to `values`; false when anything else was found.
bool parseInto(std::string_view text, std::map<std::string, int, std::less<>>& values) {
    // A missing header only marks the text as damaged; its lines are still parsed.
    bool intact = text.starts_with(kHeaderLine);
    if (intact) text.remove_prefix(kHeaderLine.size());
    while (!text.empty()) {
        const auto newline = text.find('\n');
        // Every line we write ends in a newline, so a last line without one was cut short.
        if (newline == std::string_view::npos) return false;
        const auto line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        const auto equals = line.find('=');
        // Without an '=' the key is the whole line, but the value is then empty and the line is
        // rejected. A repeated key takes its last value.
        const auto key = line.substr(0, equals);
        const auto value = equals == std::string_view::npos ? std::nullopt : parseValue(line.substr(equals + 1));
        if (value && validKey(key)) values.insert_or_assign(std::string(key), *value);
        else intact = false;
    }
    return intact;
}

std::string serialize(const std::map<std::string, int, std::less<>>& values) {
    std::string text(kHeaderLine);
    for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
    return text;
}

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset and falls back to the user database. If that fails too, the
    // empty result makes the default path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// Makes the rename itself survive a power loss. Some file systems cannot sync a folder; the new file is
// in place either way, so this is best effort.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FilePreferenceStorage::FilePreferenceStorage(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> FilePreferenceStorage::load() {
    std::FILE* in = std::fopen(file_.c_str(), "rb");
    if (!in) {
        // A file that does not exist yet is normal, so only other failures are logged.
        if (errno != ENOENT) logDebug("Preferences file unreadable; starting from defaults");
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    // fread returns 0 both at the end and on an error, so the stream must be asked before it is
    // closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        logDebug("Preferences file unreadable; starting from defaults");
        return std::nullopt;
    }
    return text;
}

bool FilePreferenceStorage::save(const std::string& contents) {
    const auto folder = file_.parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return false;

    // The temporary file sits in the same folder, so the rename stays within one file system and
    // can replace the target in one step.
    auto temp = file_;
    temp += ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return false;
    // The data must be on disk before the rename, or a power loss could leave the new name on an
    // incomplete file.
    bool written = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size() &&
                   std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    // fclose stands first so that it runs even after a failed write.
    written = std::fclose(out) == 0 && written;
    if (!written || std::rename(temp.c_str(), file_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FilePreferenceStorage::remove() {
    std::error_code error;
    // Removing a file that is not there sets no error, so it counts as success.
    std::filesystem::remove(file_, error);
    if (error) return false;
    syncFolder(file_.parent_path());
    return true;
}

bool FilePreferenceStorage::setAside() {
    auto aside = file_;
    aside += ".set-aside";
    // If the rename fails, the text is deleted instead, so either way it is not loaded again.
    if (std::rename(file_.c_str(), aside.c_str()) != 0) return remove();
    syncFolder(file_.parent_path());
    return true;
}

std::filesystem::path FilePreferenceStorage::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is to be ignored.
    const std::filesystem::path base = config && std::filesystem::path(config).is_absolute()
                                           ? std::filesystem::path(config)
                                           : homeFolder() / ".config";
    return base / "tablorix" / "preferences.txt";
}

MemoryPreferenceStorage::MemoryPreferenceStorage(std::optional<std::string> contents) : contents_(std::move(contents)) {}

std::optional<std::string> MemoryPreferenceStorage::load() { return contents_; }

bool MemoryPreferenceStorage::save(const std::string& contents) {
    if (failSaves_) return false;
    contents_ = contents;
    return true;
}

Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage) : storage_(std::move(storage)) { load(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    if (!validKey(key)) {
        logDebug("Preferences key refused: empty, or holds '=', a newline or NUL");
        return;
    }
    // The map changes before the save, so a failed save keeps the new value in memory and the next
    // successful one writes it.
    values_.insert_or_assign(std::string(key), value);
    if (!storage_->save(serialize(values_))) logDebug("Preferences could not be saved");
}

void Preferences::load() {
    values_.clear();
    const auto text = storage_->load();
    if (text && !parseInto(*text, values_)) logDebug("Preferences file damaged; what could not be read starts from defaults");
}

Preferences& preferences() {
    static Preferences instance(std::make_unique<MemoryPreferenceStorage>());
    return instance;
}

// The temporary has already loaded from `storage`, which must not be null. Moving it in drops the
// old values and the old storage.
void installPreferences(std::unique_ptr<PreferenceStorage> storage) { preferences() = Preferences(std::move(storage)); }

} // namespace platform
