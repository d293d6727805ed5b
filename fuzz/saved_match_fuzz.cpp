// Feeds arbitrary bytes to the saved-match loader as the stored match. Whatever it accepts is continued
// on a headless board, as Continue does, and played on for a bounded number of frames, every person's
// seat tapped as a person would: no input may crash the game or leave it with undefined behaviour.
#include <cstdint>
#include <memory>
#include <string>

#include "app/game_start.hpp"
#include "app/human_tapper.hpp"
#include "core/app_controller.hpp"
#include "core/scene_numbers.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/camera.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"

namespace {

/// About a minute and a half of play on the virtual clock.
constexpr int kFrames = 5000;
constexpr std::uint64_t kTapperSeed = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    saved_match::install(
        std::make_unique<platform::MemoryPreferenceStorage>(std::string(reinterpret_cast<const char*>(data), size)));
    platform::random().seed(1);
    platform::Screen::width = 720;
    platform::Screen::height = 1280;
    HeadlessGame game;
    if (saved_match::prepareResume()) {
        game.engine.loadSceneNow(scenes::Board);
        HumanTapper tapper(kTapperSeed);
        for (int frame = 0; frame < kFrames && !AppController::IsGameOver; ++frame) {
            tapper.Update();
            game.backend.step(1);
        }
    }
    saved_match::install(nullptr);
    platform::clearDebugLog();
    return 0;
}
