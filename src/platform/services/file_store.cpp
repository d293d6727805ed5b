#include "platform/services/file_store.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMaxLinkHops = 40;
// Keeps the temporary name within the 255 bytes a file name may have, whatever the file is called.
constexpr std::size_t kTempNameStem = 200;

std::string errorText(int error) { return std::strerror(error); }

ReadResult unreadable(std::string reason) { return {ReadResult::Status::Unreadable, {}, std::move(reason)}; }

std::string tooLarge(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

/// The cause of a failed write in a few words a person understands.
std::string plainCause(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "no space left";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "no permission to write there";
    case EFBIG: return "the file would be too large";
    default: break;
    }
    std::string text = errorText(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempDigits = 8;

/// The start of the name of every temporary file made for `target`: ".NAME.", then eight hex digits
/// and ".tmp".
std::string tempStem(const std::filesystem::path& target) {
    return "." + target.filename().string().substr(0, kTempNameStem) + ".";
}

bool isTempName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + kTempDigits + kTempSuffix.size() || !name.starts_with(stem) ||
        !name.ends_with(kTempSuffix))
        return false;
    const std::string_view digits = name.substr(stem.size(), kTempDigits);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

/// Follows symbolic links from `path` to the name that is to be replaced (which need not exist yet).
/// Returns 0, or the errno of what went wrong.
int followLinks(std::filesystem::path path, std::filesystem::path& target) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return errno;
            target = path;
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = path;
            return 0;
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) == sizeof buffer) return ENAMETOOLONG;
        const std::filesystem::path next(std::string(buffer, static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ELOOP;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

/// Where a write to `path` lands, links followed as `links` allows; the failure when it may not.
std::optional<SaveFailure> resolve(const std::filesystem::path& path, Links links, std::filesystem::path& target) {
    if (const int error = followLinks(path, target); error != 0) return failureOf("", error);
    std::error_code ignored;
    if (links == Links::WithinFolder && target != path &&
        !std::filesystem::equivalent(folderOf(target), folderOf(path), ignored))
        return SaveFailure{"a symbolic link out of its folder", "it is a link to somewhere else"};
    return std::nullopt;
}

/// Creates a new, empty file next to `target` that no other save uses; -1 and `error` when it can't.
int createTempFile(const std::filesystem::path& target, mode_t mode, std::filesystem::path& temp,
                   std::optional<SaveFailure>& error) {
    const std::string stem = tempStem(target);
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(entropy()));
        temp = target.parent_path() / (stem + suffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = failureOf("cannot create a temporary file next to it", errno);
    return -1;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself survive a power loss. Some file systems cannot sync a folder; the new file is
// in place either way, so this is best effort.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SaveFailure failureOf(const std::string& what, int error) {
    return {what + (what.empty() ? "" : ": ") + errorText(error), plainCause(error)};
}

ReadResult readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    struct stat info {};
    // A name below something that is not a folder cannot exist either.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadResult{} : unreadable(errorText(errno));
    // Checked before opening too: opening some devices already does something.
    if (!S_ISREG(info.st_mode)) return unreadable("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return unreadable(tooLarge(maxBytes));

    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadResult{} : unreadable(errorText(errno));
    ReadResult result{ReadResult::Status::Read, {}, {}};
    // The name may have been swapped for something else since the first look.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) result = unreadable("not a regular file");
    char buffer[4096];
    while (result.status == ReadResult::Status::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno != EINTR) result = unreadable(errorText(errno));
            continue;
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
        if (result.text.size() > maxBytes) result = unreadable(tooLarge(maxBytes));
    }
    ::close(fd);
    return result;
}

std::optional<SaveFailure> writeFileDurably(const std::filesystem::path& path, std::string_view contents, Links links) {
    std::filesystem::path target;
    if (auto error = resolve(path, links, target)) return error;

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return failureOf("", errno);
    if (exists && !S_ISREG(info.st_mode)) return SaveFailure{"not a regular file", "something else is in its place"};

    std::filesystem::path temp;
    std::optional<SaveFailure> error;
    // A new file gets the usual permissions less the umask; an existing one keeps its own.
    const int fd = createTempFile(target, exists ? S_IRUSR | S_IWUSR : 0666, temp, error);
    if (fd < 0) return error;
    bool ok = (!exists || ::fchmod(fd, info.st_mode & 07777) == 0) && writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok) error = failureOf("cannot write it", errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = failureOf("cannot write it", errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = failureOf("cannot replace it", errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return std::nullopt;
}

int removeStaleTempFiles(const std::filesystem::path& path, std::chrono::seconds age, Links links) {
    std::filesystem::path target;
    if (resolve(path, links, target)) return 0;
    const std::string stem = tempStem(target);
    const auto before = std::chrono::system_clock::now() - age;
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(target), error)) {
        struct stat info {};
        // A link or a folder of that name is not one of ours.
        if (!isTempName(entry.path().filename().native(), stem) || ::lstat(entry.path().c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (std::chrono::system_clock::from_time_t(info.st_mtime) < before && ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace platform
