/*
 * Keeps integers by key in a sorted map and mirrors the map as text: a header line, then one
 * key=value line for each entry. Construction loads the text, reads are answered from the map, and
 * an accepted write sends the whole text to the storage again. What loading finds steers later
 * writes: unreadable text switches saving off, while damaged text only costs the lines that did
 * not parse. The process-wide store starts on memory storage and is assigned over when another is
 * installed.
 */
#include "platform/services/preferences.hpp"

#include "platform/services/log.hpp"

#include <charconv>
#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kHeader = "tablorix-preferences 1";

bool validKey(std::string_view key) {
    // The length 3 keeps the NUL in the set, which a plain C string would end at. A key "a=b"
    // saved as a=b=1 would come back as key a with the text "b=1", which is no number.
    return !key.empty() && key.find_first_of(std::string_view("=\n\0", 3)) == std::string_view::npos;
}

std::optional<int> parseValue(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12x" stops early, while an empty text or one too large
    // for int gives an error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Adds every well-formed entry of `text` to `values`; false when anything else was found. Lines may
/// end in CRLF, and the last one needs no line end: people edit this file by hand.
bool parseInto(std::string_view text, std::map<std::string, int, std::less<>>& values) {
    bool intact = true;
    bool first = true;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        auto line = text.substr(0, newline);
        // Without a newline the rest is dropped explicitly, since npos + 1 wraps to 0 and the loop
        // would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only the first line may be the header. Any other first line marks the text damaged but
        // is still parsed, so an entry there is kept.
        if (std::exchange(first, false)) {
            if (line == kHeader) continue;
            intact = false;
        }
        const auto equals = line.find('=');
        const auto key = line.substr(0, equals);
        const auto value = equals == std::string_view::npos ? std::nullopt : parseValue(line.substr(equals + 1));
        // A repeated key takes its last value and is no damage; a blank line is.
        if (value && validKey(key)) values.insert_or_assign(std::string(key), *value);
        else intact = false;
    }
    return intact && !first;
}

std::string serialize(const std::map<std::string, int, std::less<>>& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
    return text;
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

} // namespace

FilePreferenceStorage::FilePreferenceStorage(std::filesystem::path file, Links links)
    : file_(std::move(file)), links_(links) {}

ReadResult FilePreferenceStorage::load() {
    ReadResult stored = readSmallFile(file_, kMaxBytes);
    if (stored.status == ReadResult::Status::Unreadable) stored.reason = file_.string() + ": " + stored.reason;
    return stored;
}

std::optional<SaveFailure> FilePreferenceStorage::save(const std::string& contents) {
    std::error_code error;
    // A bare file name has no parent to create. When creation fails, the write is not attempted.
    if (const auto folder = file_.parent_path(); !folder.empty()) std::filesystem::create_directories(folder, error);
    std::optional<SaveFailure> failure =
        error ? failureOf("cannot create its folder", error.value()) : writeFileDurably(file_, contents, links_);
    if (failure) failure->detail = file_.string() + ": " + failure->detail;
    return failure;
}

int FilePreferenceStorage::removeStaleTempFiles(std::chrono::seconds age) const {
    return platform::removeStaleTempFiles(file_, age, links_);
}

std::string FilePreferenceStorage::remove() {
    std::error_code error;
    std::filesystem::remove(file_, error);
    return error ? file_.string() + ": " + error.message() : std::string();
}

std::string FilePreferenceStorage::setAside() {
    auto aside = file_;
    aside += ".set-aside";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // A failed rename falls back to deleting, which also keeps the text from being loaded again; a
    // missing file thus ends as success.
    return error ? remove() : std::string();
}

std::filesystem::path FilePreferenceStorage::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is to be ignored.
    const std::filesystem::path base = config && std::filesystem::path(config).is_absolute()
                                           ? std::filesystem::path(config)
                                           : homeFolder() / ".config";
    return base / "tablorix" / "preferences.txt";
}

MemoryPreferenceStorage::MemoryPreferenceStorage(std::optional<std::string> contents)
    : contents_(std::move(contents)) {}

ReadResult MemoryPreferenceStorage::load() {
    if (!contents_) return {};
    return {ReadResult::Status::Read, *contents_, {}};
}

std::optional<SaveFailure> MemoryPreferenceStorage::save(const std::string& contents) {
    if (failSaves_) return SaveFailure{"saving refused", failurePlain_};
    contents_ = contents;
    return std::nullopt;
}

// load() calls through the storage, so it must not be null.
Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage) : storage_(std::move(storage)) { load(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::SetInt(std::string_view key, int value) {
    if (!validKey(key)) {
        logError("prefs", "key refused: empty, or holds '=', a newline or NUL");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
    ++changes_;
    // Saving now would replace the unread text with just the values held here.
    if (keepStored_) return;
    // The whole map is written, so a change whose save failed goes out with the next one that
    // succeeds.
    if (const auto failure = storage_->save(serialize(values_)))
        logWarning("prefs", "a change could not be saved (" + failure->detail + ")");
}

void Preferences::load() {
    // parseInto only adds or replaces, so keys from before the load would otherwise survive it.
    values_.clear();
    ++changes_;
    const ReadResult stored = storage_->load();
    keepStored_ = stored.status == ReadResult::Status::Unreadable;
    if (keepStored_)
        logWarning("prefs", "preferences cannot be read (" + stored.reason +
                                "); playing on defaults, and changes will not be saved");
    else if (stored.status == ReadResult::Status::Read && !parseInto(stored.text, values_))
        logWarning("prefs", "preferences damaged; what could not be read starts from its default, and the "
                            "file is repaired at the next change");
}

Preferences& preferences() {
    static Preferences instance(std::make_unique<MemoryPreferenceStorage>());
    return instance;
}

// The new store loads before the assignment, and its load moves changes(), so readers that keep a
// value read it again.
void installPreferences(std::unique_ptr<PreferenceStorage> storage) { preferences() = Preferences(std::move(storage)); }

} // namespace platform
