#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/quick_start.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/narration_sink.hpp"
#include "scenes/scene_list.hpp"
#include "support/counting_ads_sdk.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"

namespace {

/// What a person finds a second into a match: the seat icons the board shows, the effects switch, the
/// pawns and players, the banner, and what was said.
struct Arrival {
    std::array<std::string, 4> icons;
    bool effects = true;
    int pawns = 0;
    int players = 0;
    int bannerShows = 0;
    std::vector<std::string> said;

    bool operator==(const Arrival&) const = default;
};

void PrintTo(const Arrival& a, std::ostream* out) {
    *out << "icons";
    for (const std::string& icon : a.icons) *out << " '" << icon << "'";
    *out << ", effects " << a.effects << ", pawns " << a.pawns << ", players " << a.players << ", banners "
         << a.bannerShows << ", said:";
    for (const std::string& s : a.said) *out << " [" << s << "]";
}

constexpr const char* kStoredEffectsOff = "tablorix-preferences 1\nGAME_MUSIC=1\n";

/// Red a person, Blue a computer, Yellow and Green empty.
constexpr SeatList kSeats{PlayerState::User, PlayerState::Cpu, PlayerState::None, PlayerState::None};

Arrival arrive(bool quickStart) {
    CountingAdsSdk ads;
    Harness h(std::make_unique<platform::MemoryPreferenceStorage>(std::optional<std::string>(kStoredEffectsOff)));
    Arrival arrival;
    if (quickStart) {
        prepareQuickStart(h.engine(), kSeats);
        platform::setNarrationListener([&](const std::string& s) { arrival.said.push_back(s); });
        h.load(scenes::Board);
    } else {
        h.load(scenes::Splash);
        h.runFor(2.5);
        h.tap("BtnPlay");
        h.runFor(0.5);
        setup_walk::chooseSeats(h, {1, 0, 3, 3});
        platform::setNarrationListener([&](const std::string& s) { arrival.said.push_back(s); });
        h.tap("BtnStart");
    }
    h.runFor(1);
    platform::setNarrationListener(nullptr);
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
    const char* shows[] = {"RedIcon", "BlueIcon", "YellowIcon", "GreenIcon"};
    for (std::size_t i = 0; i < 4; ++i)
        arrival.icons[i] = h.anyObject(shows[i])->get<platform::SpriteRenderer>()->sprite.path;
    arrival.effects = AppController::isMusic;
    arrival.pawns = AppController::NumOfCoins;
    arrival.players = AppController::numberOfPlayers;
    arrival.bannerShows = ads.counts().bannerShows;
    return arrival;
}

} // namespace

// The quick start of a window, `--seats user,cpu,none,none`, arrives where the menu, the seat screen and
// their taps arrive, with a stored effects-off.
TEST(QuickStart, ArrivesAtTheMatchTheMenusPathArrivesAt) {
    const Arrival viaMenu = arrive(false);
    ASSERT_FALSE(viaMenu.effects) << "the stored choice";
    ASSERT_GT(viaMenu.bannerShows, 0);
    ASSERT_FALSE(viaMenu.said.empty());
    for (const std::string& icon : viaMenu.icons) EXPECT_FALSE(icon.empty());
    EXPECT_EQ(arrive(true), viaMenu);
}
