#pragma once

#include <cstddef>
#include <filesystem>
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

/// Replaces the contents of `path` as one step: afterwards it holds either the old or the new contents,
/// whatever happens to this process or the machine, and two processes saving at once never mix their
/// writes. The new contents go to a temporary file of this save's own in the same folder, are synced,
/// and renamed over the old file. A symbolic link is followed and its target replaced; an existing file
/// keeps its permission bits; only regular files are replaced. The folder must exist.
/// Returns an empty string on success, else what went wrong.
std::string writeFileDurably(const std::filesystem::path& path, std::string_view contents);

} // namespace platform
