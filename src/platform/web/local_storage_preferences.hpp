#pragma once

#include <string>

#include "platform/services/preferences.hpp"

namespace platform::web {

/// The preferences text in the browser's local storage under one key. Storage that is switched off
/// reads as unreadable and a full one fails its saves, so the game plays on with its defaults.
class LocalStoragePreferenceStorage : public PreferenceStorage {
public:
    static constexpr const char* kDefaultKey = "tablorix-preferences";

    explicit LocalStoragePreferenceStorage(std::string key = kDefaultKey);
    ReadResult load() override;
    /// One `setItem`, which the browser applies whole.
    std::optional<SaveFailure> save(const std::string& contents) override;

private:
    std::string key_;
};

} // namespace platform::web
