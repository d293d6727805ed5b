// Feeds arbitrary bytes to the preferences reader as the stored text. Whatever it reads must be written
// back in a form it reads again whole, and a second save must not change that form.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"

namespace {

std::string savedAfterOneChange(const std::string& stored) {
    auto storage = std::make_unique<platform::MemoryPreferenceStorage>(stored);
    const platform::MemoryPreferenceStorage& memory = *storage;
    platform::Preferences prefs(std::move(storage));
    prefs.SetInt("FuzzCheck", 7);
    if (prefs.GetInt("FuzzCheck") != 7 || !memory.contents()) std::abort();
    return *memory.contents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string stored(reinterpret_cast<const char*>(data), size);
    const std::string once = savedAfterOneChange(stored);
    platform::clearDebugLog();
    const std::string twice = savedAfterOneChange(once);
    if (!platform::debugLines().empty() || twice != once) std::abort();
    platform::clearDebugLog();
    return 0;
}
