#include "platform/services/file_store.hpp"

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

/// Follows symbolic links from `path` to the name that is to be replaced (which need not exist yet).
std::string followLinks(std::filesystem::path path, std::filesystem::path& target) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return errorText(errno);
            target = path;
            return {};
        }
        if (!S_ISLNK(info.st_mode)) {
            target = path;
            return {};
        }
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (length < 0) return errorText(errno);
        if (static_cast<std::size_t>(length) == sizeof buffer) return "symbolic link too long";
        const std::filesystem::path next(std::string(buffer, static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return errorText(ELOOP);
}

/// Creates a new, empty file next to `target` that no other save uses; -1 and `error` when it can't.
int createTempFile(const std::filesystem::path& target, mode_t mode, std::filesystem::path& temp, std::string& error) {
    const std::string stem = "." + target.filename().string().substr(0, kTempNameStem) + ".";
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(entropy()));
        temp = target.parent_path() / (stem + suffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = "cannot create a temporary file next to it: " + errorText(errno);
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

std::string writeFileDurably(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path target;
    if (std::string error = followLinks(path, target); !error.empty()) return error;

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return errorText(errno);
    if (exists && !S_ISREG(info.st_mode)) return "not a regular file";

    std::filesystem::path temp;
    std::string error;
    // A new file gets the usual permissions less the umask; an existing one keeps its own.
    const int fd = createTempFile(target, exists ? S_IRUSR | S_IWUSR : 0666, temp, error);
    if (fd < 0) return error;
    bool ok = (!exists || ::fchmod(fd, info.st_mode & 07777) == 0) && writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok) error = "cannot write it: " + errorText(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write it: " + errorText(errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = "cannot replace it: " + errorText(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return {};
}

} // namespace platform
