#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/room.hpp"

namespace server {

/// Where rooms are kept between changes, so that a server started again has them back.
class RoomStore {
public:
    virtual ~RoomStore() = default;
    /// Every room kept.
    virtual std::vector<Room> loadAll() = 0;
    /// Keeps the room as it stands now; an empty string on success, else why not.
    virtual std::string save(const Room& room) = 0;
    virtual void remove(const std::string& code) = 0;
    /// Whether the store can be read and written; an empty string when it can, else why not.
    virtual std::string check() = 0;
};

/// One file per room in a folder, each written the durable way the preferences are.
class FolderRoomStore : public RoomStore {
public:
    explicit FolderRoomStore(std::filesystem::path folder);
    std::vector<Room> loadAll() override;
    std::string save(const Room& room) override;
    void remove(const std::string& code) override;
    std::string check() override;

    /// $XDG_CONFIG_HOME/tablorix/rooms, else $HOME/.config/tablorix/rooms: beside the preferences.
    static std::filesystem::path defaultFolder();

private:
    std::filesystem::path folder_;
};

} // namespace server
