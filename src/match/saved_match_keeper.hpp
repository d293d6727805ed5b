#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/preferences.hpp"

namespace saved_match {

/// Where the saved match is kept, and what may be done to it: the match in progress may replace only what
/// this process wrote or read there itself (or nothing), so that no other game's saved match is lost
/// without the person being asked; an unreadable one is left as it is. What goes wrong is said once:
/// in the log, and a failed save on screen too.
class Keeper {
public:
    void install(std::unique_ptr<platform::PreferenceStorage> storage);
    bool installed() const { return storage_ != nullptr; }

    /// The stored text, or nothing when none is stored or it cannot be read (which is logged once).
    std::optional<std::string> read();
    /// Replaces the stored text with `text`, unless it holds a match this process does not know.
    void write(const std::string& text);
    /// Removes the stored text when it is what this process last wrote or read.
    void forget();
    /// Moves a damaged stored text out of the way.
    void setAside();

private:
    std::unique_ptr<platform::PreferenceStorage> storage_;
    std::optional<std::string> known_; // what this process last wrote or read
    bool failing_ = false;             // the last save failed, and that has been said
    bool toldUnreadable_ = false;
    bool toldForeign_ = false;
};

} // namespace saved_match
