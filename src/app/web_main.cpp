// The browser's entry point: the game in the page's canvas, with its preferences and the match in
// progress in local storage, and the match told to the page.
#include <memory>
#include <random>

#include "app/game_start.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "core/scene_numbers.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/narration_sink.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/web/browser_loop.hpp"
#include "platform/web/browser_page.hpp"
#include "platform/web/local_storage_preferences.hpp"
#include "shell/ads/ads_settings.hpp"

namespace {

constexpr const char* kSavedMatchKey = "tablorix-saved-match";

} // namespace

int main() {
    platform::installPreferences(std::make_unique<platform::web::LocalStoragePreferenceStorage>());
    saved_match::install(std::make_unique<platform::web::LocalStoragePreferenceStorage>(kSavedMatchKey));
    applyAdsSettings();
    platform::random().seed(std::random_device{}()); // the browser's crypto source: a new game each visit
    platform::setUrlOpener(platform::web::openInBrowser);
    MatchEvents::setListener([](const MatchEvent& event) { platform::web::publishMatchEvent(event.dump()); });
    platform::setNarrationListener(platform::web::narrate);

    static platform::Engine engine; // the browser calls back into it after main has returned
    prepareGame(engine);
    platform::web::runInBrowser(engine, scenes::Splash, [awake = false, shown = -1]() mutable {
        if (engine.activeScene() != shown) platform::web::publishScene(shown = engine.activeScene());
        const bool playing = engine.activeScene() == scenes::Board && !AppController::IsGameOver;
        if (playing != awake) platform::web::keepScreenAwake(awake = playing);
    });
    return 0;
}
