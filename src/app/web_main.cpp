// The browser's entry point: the game in the page's canvas, with its preferences and the match in
// progress in local storage, and the match told to the page.
#include <memory>
#include <optional>
#include <random>
#include <string>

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
#include "shell/rating/rate_us.hpp"

namespace {

constexpr const char* kSavedMatchKey = "tablorix-saved-match";

/// The saved match in local storage; each save is a rest point of the match, which the page hears of.
class SavedMatchStorage : public platform::web::LocalStoragePreferenceStorage {
public:
    SavedMatchStorage() : LocalStoragePreferenceStorage(kSavedMatchKey) {}
    std::optional<platform::SaveFailure> save(const std::string& contents) override {
        std::optional<platform::SaveFailure> failure = LocalStoragePreferenceStorage::save(contents);
        platform::web::publishRestPoint();
        return failure;
    }
};

} // namespace

int main() {
    platform::installPreferences(std::make_unique<platform::web::LocalStoragePreferenceStorage>());
    saved_match::install(std::make_unique<SavedMatchStorage>());
    applyAdsSettings();
    // A web player has no app store: Rate and More games open the game's own page, or are hidden.
    RateUs::storeLinks = false;
    RateUs::gamePage = platform::web::gamePage();
    // The browser's crypto source gives a new game each visit, unless the address names a seed.
    platform::random().seed(platform::web::seedFromAddress().value_or(std::random_device{}()));
    platform::setUrlOpener(platform::web::openInBrowser);
    MatchEvents::setListener([](const MatchEvent& event) { platform::web::publishMatchEvent(event.dump()); });
    platform::setNarrationListener(platform::web::narrate);

    static platform::Engine engine; // the browser calls back into it after main has returned
    prepareGame(engine);
    platform::web::runInBrowser(engine, scenes::Splash, [awake = false, shown = -1, dialog = false]() mutable {
        if (engine.activeScene() != shown || AppController::_isDialogue != dialog)
            platform::web::publishScreen(shown = engine.activeScene(), dialog = AppController::_isDialogue);
        const bool playing = engine.activeScene() == scenes::Board && !AppController::IsGameOver;
        if (playing != awake) platform::web::keepScreenAwake(awake = playing);
    });
    return 0;
}
