#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "match/computer_speed.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/preferences.hpp"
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

TEST(SameAsLastTime, AFreshInstallHasNoSuchButton) {
    Harness h;
    h.load(scenes::Seats);
    EXPECT_FALSE(h.shown("BtnSameAsLast"));
    EXPECT_TRUE(h.anyObject("BtnSameAsLast") != nullptr);
}

/// The preferences after a whole set-up made through the screens and a match started from it: Red a
/// person (female icon), Blue the Hard computer, Yellow empty, Green a person (male icon), two pawns, the second
/// look, six no longer bringing a pawn out, Fast computers.
std::optional<std::string> preferencesAfterOneSetUp() {
    auto storage = std::make_unique<platform::MemoryPreferenceStorage>();
    auto* kept = storage.get();
    Harness h(std::move(storage));
    h.load(scenes::Rules);
    h.tap("SixBringsCoinOut");
    h.tap("ComputerSpeed");
    h.load(scenes::MainMenu);
    h.tap("BtnLook2");
    h.load(scenes::Seats);
    for (int i = 0; i < 4; ++i) h.tap("SeatRed");    // through Hard and empty to a person, female icon
    h.tap("SeatBlue");                               // the Hard computer
    for (int i = 0; i < 2; ++i) h.tap("SeatYellow"); // empty
    for (int i = 0; i < 3; ++i) h.tap("SeatGreen");  // a person, male icon
    h.tap("Coins2");
    setup_walk::startMatch(h, {0, 0, 0, 0});
    h.step(2);
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
    return kept->contents();
}

struct RestoredSeat {
    PawnType colour;
    const char* button;
    PlayerState state;
    std::string_view icon;
    const char* caption;
};
constexpr RestoredSeat kRestored[] = {
    {PawnType::Red, "SeatRed", PlayerState::User, art::sprite::kIconFemale, "Player"},
    {PawnType::Blue, "SeatBlue", PlayerState::Cpu, art::sprite::kIconComputer, "Computer: Hard"},
    {PawnType::Yellow, "SeatYellow", PlayerState::None, art::sprite::kIconEmpty, "Empty"},
    {PawnType::Green, "SeatGreen", PlayerState::User, art::sprite::kIconMale, "Player"},
};

void expectRestoredSeats(const Harness& h) {
    for (const auto& s : kRestored) {
        SCOPED_TRACE(s.button);
        EXPECT_EQ(UserSelection::seatOf(s.colour), s.state);
        EXPECT_EQ(UserSelection::iconOf(s.colour).path, s.icon);
        EXPECT_EQ(seatCaption(h, s.button), s.caption);
    }
    EXPECT_EQ(AppController::LevelOf(PawnType::Blue), CpuLevel::Hard);
}

} // namespace

// A whole set-up made through the screens, a restart of the app, and one tap to have it back.
TEST(SameAsLastTime, OneTapRestoresTheLastMatchsSetUpAndStartLeadsIntoIt) {
    const std::optional<std::string> saved = preferencesAfterOneSetUp();

    Harness h(std::make_unique<platform::MemoryPreferenceStorage>(saved));
    ASSERT_TRUE(AppController::SixAlsoBringsCoinOut) << "a fresh process starts from the defaults";
    ASSERT_FALSE(AppController::IsLook2);
    h.load(scenes::Seats);
    ASSERT_TRUE(h.shown("BtnSameAsLast"));
    EXPECT_FALSE(h.shown("BtnPlay"));
    h.tap("BtnSameAsLast");
    ASSERT_TRUE(h.shown("LineUp"));

    expectRestoredSeats(h);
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

// Change on the line-up, and the back key on it, go back to the seat screen as the line-up left it.
TEST(SameAsLastTime, ChangeAndBackOnTheLineUpShowTheSeatsThatWerePutBack) {
    const std::optional<std::string> saved = preferencesAfterOneSetUp();
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "Change");
        Harness h(std::make_unique<platform::MemoryPreferenceStorage>(saved));
        h.load(scenes::Seats);
        h.tap("BtnSameAsLast");
        ASSERT_TRUE(h.shown("LineUp"));
        if (byBackKey) h.pressBack();
        else h.tap("BtnChange");
        EXPECT_FALSE(h.shown("LineUp"));
        ASSERT_EQ(h.engine().activeScene(), scenes::Seats);
        expectRestoredSeats(h);
        EXPECT_TRUE(h.shown("BtnPlay"));

        for (int i = 0; i < 2; ++i) h.tap("SeatBlue"); // the restored Hard computer, through empty, becomes a person
        EXPECT_EQ(UserSelection::BluePlayerState, PlayerState::User);
        EXPECT_EQ(UserSelection::RedPlayerState, PlayerState::User) << "the rest stays as put back";
        h.tap("BtnPlay");
        EXPECT_TRUE(h.shown("BlueUser"));
        h.tap("BtnStart");
        h.step(2);
        EXPECT_EQ(h.engine().activeScene(), scenes::Board);
        EXPECT_EQ(AppController::numberOfPlayers, 3);
    }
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
    EXPECT_EQ(UserSelection::seatOf(PawnType::Yellow), PlayerState::None);
    EXPECT_EQ(AppController::NumOfCoins, 3);
    EXPECT_TRUE(AppController::SixGivesAnotherTurn);
    EXPECT_TRUE(AppController::TurnOnKilling);
    EXPECT_TRUE(AppController::MustKillAnOpponent);
    EXPECT_FALSE(AppController::SixAlsoBringsCoinOut);
    EXPECT_FALSE(AppController::ShowSafeCell);
    EXPECT_FALSE(AppController::TurnOnReachingHome);
}
