/*
 * Puts the shared game state in place for a board that loads without the screens before it. Seats,
 * levels and icons are all matched to colours by position through kPlayOrder.
 */
#include "app/quick_start.hpp"

#include <string>

#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "shell/ads/ads_controller.hpp"
#include "shell/sound/btn_music_click.hpp"

namespace {

std::string_view iconFor(PlayerState seat) {
    switch (seat) {
    case PlayerState::User: return art::sprite::kIconMale;
    case PlayerState::None: return art::sprite::kIconEmpty;
    // Cpu leaves the switch for the final return, so a value outside the enum would get the
    // computer icon too.
    case PlayerState::Cpu: break;
    }
    return art::sprite::kIconComputer;
}

} // namespace

void prepareQuickStart(platform::Engine& engine, const SeatList& seats, const LevelList& levels) {
    if (!AdsController::instance) engine.CreateObject("AdsController").addComponent<AdsController>();
    AppController::isMusic = btnMusicClick::StoredOn();
    applySeats(seats, levels);
    AppController::NumOfCoins = 4;
    for (std::size_t i = 0; i < seats.size(); ++i)
        AppController::iconOf(kPlayOrder[i]) = platform::Sprite{std::string(iconFor(seats[i]))};
}
