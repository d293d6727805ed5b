#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "match/computer_speed.hpp"
#include "platform/preferences.hpp"
#include "platform/ui.hpp"
#include "scenes/scene_list.hpp"
#include "setup/user_selection.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"

namespace {

/// The caption a seat button shows now.
std::string seatCaption(const Harness& h, std::string_view seat) {
    for (const platform::SceneObject* child : h.object(seat).children())
        if (child->name().starts_with("Caption") && child->activeSelf())
            return child->get<platform::TextElement>()->text;
    return {};
}

} // namespace

TEST(SameAsLastTime, AFreshInstallHasNoSuchButton) {
    Harness h;
    h.load(scenes::Seats);
    EXPECT_FALSE(h.shown("BtnSameAsLast"));
    EXPECT_TRUE(h.anyObject("BtnSameAsLast") != nullptr);
}

// A whole set-up made through the screens, a restart of the app, and one tap to have it back.
TEST(SameAsLastTime, OneTapRestoresTheLastMatchsSetUpAndStartLeadsIntoIt) {
    auto storage = std::make_unique<platform::MemoryPreferenceStorage>();
    auto* kept = storage.get();
    {
        Harness h(std::move(storage));
        h.load(scenes::Rules);
        h.tap("SixBringsCoinOut");
        h.tap("ComputerSpeed");
        h.load(scenes::MainMenu);
        h.tap("BtnLook2");
        h.load(scenes::Seats);
        for (int i = 0; i < 2; ++i) h.tap("SeatRed");    // a person, female icon
        for (int i = 0; i < 3; ++i) h.tap("SeatYellow"); // empty
        h.tap("SeatGreen");                              // a person, male icon
        h.tap("Coins2");
        setup_walk::startMatch(h, {0, 0, 0, 0});
        h.step(2);
        ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    }
    const std::optional<std::string> saved = kept->contents();

    Harness h(std::make_unique<platform::MemoryPreferenceStorage>(saved));
    ASSERT_TRUE(AppController::SixAlsoBringsCoinOut) << "a fresh process starts from the defaults";
    ASSERT_FALSE(AppController::IsLook2);
    h.load(scenes::Seats);
    ASSERT_TRUE(h.shown("BtnSameAsLast"));
    EXPECT_FALSE(h.shown("BtnPlay"));
    h.tap("BtnSameAsLast");
    ASSERT_TRUE(h.shown("LineUp"));

    const struct {
        PawnType colour;
        const char* button;
        PlayerState state;
        std::string_view icon;
        const char* caption;
    } seats[] = {
        {PawnType::Red, "SeatRed", PlayerState::User, art::sprite::kIconFemale, "Player"},
        {PawnType::Blue, "SeatBlue", PlayerState::Cpu, art::sprite::kIconComputer, "Computer"},
        {PawnType::Yellow, "SeatYellow", PlayerState::None, art::sprite::kIconEmpty, "Empty"},
        {PawnType::Green, "SeatGreen", PlayerState::User, art::sprite::kIconMale, "Player"},
    };
    for (const auto& s : seats) {
        SCOPED_TRACE(s.button);
        EXPECT_EQ(UserSelection::SeatOf(s.colour), s.state);
        EXPECT_EQ(UserSelection::IconOf(s.colour).path, s.icon);
        EXPECT_EQ(seatCaption(h, s.button), s.caption);
    }
    EXPECT_EQ(AppController::NumOfCoins, 2);
    EXPECT_TRUE(AppController::IsLook2);
    EXPECT_FALSE(AppController::SixAlsoBringsCoinOut);
    EXPECT_TRUE(AppController::ShowSafeCell);
    EXPECT_EQ(computer_speed::chosen(), ComputerSpeed::Fast);

    h.tap("BtnStart");
    h.step(2);
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
    EXPECT_EQ(AppController::numberOfPlayers, 3);
}

// Earlier builds kept the last set-up's rules as one bit field by position; such preferences still
// give the same rules back.
TEST(SameAsLastTime, TheRulesKeptByAnEarlierBuildStillComeBack) {
    // Red a person, Blue and Green computers, Yellow empty; doubles again, the capture bonus and
    // capture before going home on, the other three off.
    const std::string earlier =
        "tablorix-preferences 1\nLastSeats=49\nLastPawns=3\nLastLook=0\nLastRules=41\nLastSpeed=0\n";
    Harness h(std::make_unique<platform::MemoryPreferenceStorage>(earlier));
    h.load(scenes::Seats);
    h.tap("BtnSameAsLast");
    ASSERT_TRUE(h.shown("LineUp"));
    EXPECT_EQ(UserSelection::SeatOf(PawnType::Yellow), PlayerState::None);
    EXPECT_EQ(AppController::NumOfCoins, 3);
    EXPECT_TRUE(AppController::SixGivesAnotherTurn);
    EXPECT_TRUE(AppController::TurnOnKilling);
    EXPECT_TRUE(AppController::MustKillAnOpponent);
    EXPECT_FALSE(AppController::SixAlsoBringsCoinOut);
    EXPECT_FALSE(AppController::ShowSafeCell);
    EXPECT_FALSE(AppController::TurnOnReachingHome);
}
