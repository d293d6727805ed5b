/*
 * Keeps rooms on disk as one JSON file each, named after the room's code plus a suffix. Saving and
 * removing build the path from the code alone, and loading accepts a file only when its name and
 * content agree on that code. Failures come back as text or are skipped, while the standard folder
 * calls report through error codes.
 */
#include "server/room_store.hpp"

#include <system_error>

#include "platform/services/file_store.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "server/os_random.hpp"

namespace server {
namespace {

// Loading, saving and removing share this ending, so changing it would leave rooms already on disk
// unseen. The dot belongs to it because `extension()` returns one.
constexpr std::string_view kSuffix = ".room";
// A room of a long match holds a few thousand events.
constexpr std::size_t kMaxRoomBytes = 4 * 1024 * 1024;

} // namespace

FolderRoomStore::FolderRoomStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FolderRoomStore::defaultFolder() {
    return platform::FilePreferenceStorage::defaultPath().parent_path() / "rooms";
}

std::vector<Room> FolderRoomStore::loadAll() {
    std::vector<Room> rooms;
    std::error_code error;
    // A folder that is missing or can't be opened gives an empty walk, hence no rooms. The order
    // of the files is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != kSuffix || !isRoomCode(path.stem().string())) continue;
        const platform::ReadResult read = platform::readSmallFile(path, kMaxRoomBytes);
        std::optional<Room> room;
        // With exceptions turned off, malformed JSON becomes a discarded value instead of a throw
        // out of the loop.
        if (read.status == platform::ReadResult::Status::Read)
            room = roomFromJson(nlohmann::json::parse(read.text, nullptr, false));
        // The name must match because later saves go by the code: a room with code A read from
        // B.room would be saved to A.room, leaving B.room behind to be loaded again.
        if (room && room->code == path.stem().string()) rooms.push_back(std::move(*room));
        else platform::logWarning("room store", "a damaged room file was left out: " + path.filename().string());
    }
    return rooms;
}

std::string FolderRoomStore::save(const Room& room) {
    // A room's file stays in its folder: a link there never sends a room's text elsewhere.
    const auto failure = platform::writeFileDurably(folder_ / (room.code + std::string(kSuffix)),
                                                    roomToJson(room).dump(), platform::Links::WithinFolder);
    return failure ? failure->detail : std::string();
}

void FolderRoomStore::remove(const std::string& code) {
    std::error_code error;
    // A file that is already gone is no error, and other failures are dropped.
    std::filesystem::remove(folder_ / (code + std::string(kSuffix)), error);
}

std::string FolderRoomStore::check() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return "cannot make the folder " + folder_.string() + ": " + error.message();
    // A name starting with its only dot has no extension, so a probe left behind is skipped by
    // `loadAll`.
    const std::filesystem::path probe = folder_ / ".check";
    if (const auto failure = platform::writeFileDurably(probe, "ok")) return failure->detail;
    std::filesystem::remove(probe, error);
    // Being able to write doesn't prove the folder can be listed. Opening it also overwrites
    // `error`, so the outcome of removing the probe isn't reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) (void)entry;
    return error ? error.message() : std::string();
}

} // namespace server
