#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What reading stored text found: nothing stored yet, the text, or something that exists but could
/// not be read.
struct ReadResult {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the contents, when read
    std::string reason; // why it could not be read, e.g. "not a regular file"
};

/// Reads a regular file of at most `maxBytes` without ever blocking: a FIFO, a device, a folder or a
/// larger file is unreadable rather than waited on or swallowed. Only a name that cannot exist is
/// Missing; a file that exists but cannot be looked at (permissions, I/O errors) is Unreadable.
ReadResult readSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Why stored text could not be replaced: the whole story for the log, and the cause in a few plain words
/// for the person ("no space left").
struct SaveFailure {
    std::string detail;
    std::string plain;
};

/// A failure of `what` ("cannot create its folder") for the errno `error`.
SaveFailure failureOf(const std::string& what, int error);

/// Which symbolic links a write follows: any, or only those that lead to a file in the folder of the
/// name given (a file kept beside another must not be written anywhere else).
enum class Links { Follow, WithinFolder };

/// Replaces the contents of `path` as one step: afterwards it holds either the old or the new contents,
/// whatever happens to this process or the machine, and two processes saving at once never mix their
/// writes. The new contents go to a temporary file of this save's own in the same folder, are synced,
/// and renamed over the old file. A symbolic link is followed and its target replaced; an existing file
/// keeps its permission bits; only regular files are replaced. The folder must exist.
/// Returns nothing on success, else what went wrong.
std::optional<SaveFailure> writeFileDurably(const std::filesystem::path& path, std::string_view contents,
                                            Links links = Links::Follow);

/// Deletes the temporary files that writeFileDurably left beside `path` (following its links as a write
/// would) when a process was killed mid-save: regular files of its own naming pattern only, last changed
/// more than `age` ago, so that no save still under way loses its file. Returns how many went.
int removeStaleTempFiles(const std::filesystem::path& path, std::chrono::seconds age, Links links = Links::Follow);

} // namespace platform
