#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "app/human_tapper.hpp"
#include "app/seat_list.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/log.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"
#include "support/file_text.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

constexpr long long kMaxFrames = 400000;
constexpr std::uint64_t kTapperSeed = 77;

/// A match event and how many saves the process had made when it happened.
struct Logged {
    MatchEvent event;
    long long savesBefore;
};

/// Records every match event with the save count at its moment.
class EventLog {
public:
    EventLog() {
        MatchEvents::setListener([this](const MatchEvent& e) { events.push_back({e, saved_match::saveCount()}); });
    }
    ~EventLog() { MatchEvents::setListener(nullptr); }
    /// The events that came after save number `save` (counted from 1 in this process).
    std::vector<MatchEvent> after(long long save) const {
        std::vector<MatchEvent> tail;
        for (const Logged& l : events)
            if (l.savesBefore >= save) tail.push_back(l.event);
        return tail;
    }
    std::vector<Logged> events;
};

std::vector<platform::Vec3> pawnPlaces() {
    std::vector<platform::Vec3> places;
    for (PawnType colour : kPlayOrder)
        for (platform::SceneObject* pawn : ViewController::Find().CoinsOf(colour)) places.push_back(pawn->position());
    return places;
}

/// A process of the game with its preferences and saved match in `folder`, as the desktop keeps them.
std::unique_ptr<Harness> openProcess(const fs::path& folder) {
    auto h = std::make_unique<Harness>(std::make_unique<platform::FilePreferenceStorage>(folder / "preferences.txt"));
    saved_match::install(std::make_unique<platform::FilePreferenceStorage>(folder / "saved-match.txt"));
    return h;
}

/// Plays on until the match is over, a person's seats tapped by `tapper`. Right after save number
/// `swapAt`, `atSwap` runs and the tapper is replaced by a fresh one, so that what follows can be lined
/// up with a resumed run, which starts with a fresh tapper too.
void playToTheEnd(Harness& h, std::optional<HumanTapper>& tapper, long long swapAt = -1,
                  const std::function<void()>& atSwap = {}) {
    for (long long frame = 0; frame < kMaxFrames && !AppController::IsGameOver; ++frame) {
        tapper->Update();
        h.step();
        if (swapAt >= 0 && saved_match::saveCount() >= swapAt) {
            if (atSwap) atSwap();
            // The finger of the tap that led to the save is lifted, as the old tapper would have.
            h.engine().input().touchUp(0, h.engine().input().pointerPosition());
            tapper.emplace(kTapperSeed);
            swapAt = -1;
        }
    }
    ASSERT_TRUE(AppController::IsGameOver) << "the match did not end";
}

/// Where two event logs first part, or nothing when they are the same.
std::optional<std::string> firstDifference(const std::vector<MatchEvent>& a, const std::vector<MatchEvent>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "event " + std::to_string(i) + ": " + a[i].dump() + " / " + b[i].dump();
    if (a.size() != b.size()) return "lengths " + std::to_string(a.size()) + " / " + std::to_string(b.size());
    return std::nullopt;
}

/// The die marks of the pawns of the colour on turn.
std::vector<std::array<bool, 2>> marksOnTurn() {
    std::vector<std::array<bool, 2>> marks;
    for (platform::SceneObject* pawn : ViewController::Find().CoinsOf(Coin::CurrentTurn))
        marks.push_back({pawn->get<Coin>()->TakeInput, pawn->get<Coin>()->TakeInput2});
    return marks;
}

/// What the caption of a continued match says, from the saved match and the marks the match had when
/// it was saved: the roll or the pawn it waits for.
std::string sentenceAtRest(const fs::path& file, const std::vector<std::array<bool, 2>>& marks) {
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    const nlohmann::json saved = nlohmann::json::parse(in);
    const auto turn = static_cast<PawnType>(saved["turn"].get<int>());
    const std::string colour(colourName(turn));
    const auto seat = std::find(std::begin(kPlayOrder), std::end(kPlayOrder), turn) - std::begin(kPlayOrder);
    const bool person = saved["seats"][static_cast<std::size_t>(seat)] == static_cast<int>(PlayerState::User);
    if (saved["rest"] == "choose") {
        // The dice some marked pawn may play, or a pawn to bring out.
        bool first = false, second = false;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const bool marked = marks[i][0] || marks[i][1];
            if (marked && saved["pawns"][static_cast<std::size_t>(seat)][i]["cell"].get<int>() < 1)
                return colour + ": bring a pawn out";
            first = first || marks[i][0];
            second = second || marks[i][1];
        }
        const std::string d1 = saved["dice"][0].dump(), d2 = saved["dice"][1].dump();
        if (first && second) return colour + ": move " + (d1 == d2 ? d1 + " twice" : d1 + " or " + d2);
        return colour + ": move " + (first ? d1 : d2);
    }
    // The last roll still shows only when doubles have earned another.
    if (saved["shown"].get<bool>()) return "Doubles: " + colour + " rolls again";
    return person ? colour + ": your turn, tap the dice" : colour + "'s turn";
}

class ResumeAfterKill : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "resume_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

} // namespace

// The process is killed at a random frame: what is on disk then is all that survives. Continue on the
// main menu must play the rest of the match exactly as the uninterrupted match went on from that save.
TEST_F(ResumeAfterKill, TheRestOfTheMatchIsTheUninterruptedOneFromTheLastSave) {
    struct Case {
        Seats seats;
        std::uint64_t seed;
        int pawns = 4;
        bool mustCapture = false; // house rules away from their defaults travel with the saved match
        bool captureBonus = true;
        LevelList levels = kNormalLevels;
    };
    const Case cases[] = {
        {{U, C, C, C}, 3},
        {{C, U, C, C}, 89, 4, false, true, {CpuLevel::Hard, CpuLevel::Normal, CpuLevel::Easy, CpuLevel::Hard}},
        {{C, U, N, U}, 8},
        {{U, U, C, N}, 21},
        {{N, C, U, C}, 34},
        {{U, C, C, N}, 13, 2, true, true},
        {{C, U, C, U}, 55, 3, false, false},
    };
    // As the seat and rule screens leave things before the board loads.
    const auto setUp = [](const Case& c) {
        platform::random().seed(c.seed);
        applySeats(c.seats, c.levels);
        AppController::NumOfCoins = c.pawns;
        AppController::MustKillAnOpponent = c.mustCapture;
        AppController::TurnOnKilling = c.captureBonus;
    };
    platform::Random pick;
    pick.seed(2024);
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const fs::path live = root / ("live" + std::to_string(c.seed));
        const fs::path disk = root / ("disk" + std::to_string(c.seed));
        fs::create_directories(live);
        long long lastSave = 0;

        constexpr std::uint64_t kFirstTapper = 5;
        { // The killed process: it plays to a random frame, and only the files it left count.
            auto h = openProcess(live);
            setUp(c);
            const long long base = saved_match::saveCount();
            h->load(scenes::Board);
            std::optional<HumanTapper> tapper(std::in_place, kFirstTapper);
            const int killFrame = 200 + pick.range(0, 6000);
            for (int frame = 0; frame < killFrame; ++frame) {
                tapper->Update();
                h->step();
            }
            ASSERT_FALSE(AppController::IsGameOver);
            lastSave = saved_match::saveCount() - base;
            fs::copy(live, disk, fs::copy_options::recursive);
        }
        ASSERT_GE(lastSave, 1);

        std::vector<MatchEvent> expected;
        std::vector<platform::Vec3> placesAtSave;
        std::vector<std::array<bool, 2>> marksAtSave;
        { // The same match, uninterrupted; it needs no disk.
            Harness h;
            saved_match::install(std::make_unique<platform::MemoryPreferenceStorage>());
            EventLog log;
            setUp(c);
            const long long base = saved_match::saveCount();
            h.load(scenes::Board);
            std::optional<HumanTapper> tapper(std::in_place, kFirstTapper);
            playToTheEnd(h, tapper, base + lastSave, [&] {
                placesAtSave = pawnPlaces();
                marksAtSave = marksOnTurn();
            });
            expected = log.after(base + lastSave);
        }
        ASSERT_FALSE(expected.empty());

        { // The next start of the game, from what the disk held.
            const std::string told = sentenceAtRest(disk / "saved-match.txt", marksAtSave);
            auto h = openProcess(disk);
            EventLog log;
            h->load(scenes::MainMenu);
            ASSERT_TRUE(h->shown("BtnContinue"));
            h->tap("BtnContinue");
            ASSERT_TRUE(h->runUntil([] { return !saved_match::resumePending(); }, 1));
            EXPECT_EQ(pawnPlaces(), placesAtSave) << "the board is as it was left";
            EXPECT_EQ(h->object("Caption").get<platform::TextElement>()->text, told) << "and says what it waits for";
            std::optional<HumanTapper> tapper(std::in_place, kTapperSeed);
            playToTheEnd(*h, tapper);
            std::vector<MatchEvent> resumed;
            for (const Logged& l : log.events) resumed.push_back(l.event);
            const auto difference = firstDifference(expected, resumed);
            EXPECT_FALSE(difference) << *difference;
            EXPECT_FALSE(fs::exists(disk / "saved-match.txt")) << "the end of the match removes the saved one";
        }
    }
}

namespace {

int linesLogged(std::string_view line) {
    const auto& lines = platform::debugLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

/// A change to the JSON of a sound saved match.
using Damage = std::function<void(nlohmann::json&)>;

} // namespace

TEST_F(ResumeAfterKill, EveryDamagedSaveIsSetAsideOrContinuesAMatchThatPlaysToItsEnd) {
    const fs::path folder = root / "game";
    fs::create_directories(folder);
    const fs::path file = folder / "saved-match.txt";
    // Two sound saves of one board: the frozen one of the first format, and the one this build writes
    // when it continues it (Red, a person, choosing a pawn for a 4 and a capture's 20).
    const std::string first = readFile(fs::path(TABLORIX_TEST_DATA) / "saved_match_v1.txt");
    writeFile(file, first);
    {
        auto h = openProcess(folder);
        h->load(scenes::MainMenu);
        h->tap("BtnContinue");
        ASSERT_TRUE(h->runUntil([] { return !saved_match::resumePending(); }, 1));
    }
    const std::string current = readFile(file);
    const auto body = [](const std::string& text) { return nlohmann::json::parse(text.substr(text.find('\n') + 1)); };
    const std::string header = current.substr(0, current.find('\n') + 1);
    ASSERT_EQ(header, "tablorix-match 2\n");
    const auto damaged = [&](const std::string& sound, const Damage& damage) {
        nlohmann::json copy = body(sound);
        damage(copy);
        return sound.substr(0, sound.find('\n') + 1) + copy.dump() + "\n";
    };
    const auto now = [&](const Damage& damage) { return damaged(current, damage); };
    const auto old = [&](const Damage& damage) { return damaged(first, damage); };

    enum Outcome { SetAside, PlaysToItsEnd };
    const struct {
        const char* what;
        std::string text;
        Outcome outcome;
    } cases[] = {
        {"not a saved match at all", "hello\n", SetAside},
        {"another version", "tablorix-match 3\n" + current.substr(header.size()), SetAside},
        {"cut short", current.substr(0, current.size() / 2), SetAside},
        {"a field missing", now([](auto& j) { j.erase("pawns"); }), SetAside},
        {"rules by position in the second format", now([](auto& j) { j["rules"] = {1, 1, 1, 1, 1, 1}; }), SetAside},
        {"a rule missing", now([](auto& j) { j["rules"].erase("TurnOnKilling"); }), SetAside},
        {"a pawn past its goal", now([](auto& j) { j["pawns"][0][1]["cell"] = 77; }), SetAside},
        {"a pawn in another colour's home column", now([](auto& j) { j["pawns"][0][1]["cell"] = 80; }), SetAside},
        {"a pawn beyond the pawn count on the board", now([](auto& j) { j["pawns"][0][3]["cell"] = 10; }), SetAside},
        {"a pawn of an empty seat on the board", now([](auto& j) { j["pawns"][3][0]["cell"] = 60; }), SetAside},
        {"a blockade slot past the table", now([](auto& j) { j["pawns"][1][0]["slot"] = 32; }), SetAside},
        {"no human seat", now([](auto& j) {
             j["seats"] = {2, 2, 2, 1};
         }),
         SetAside},
        {"the colour on turn has no seat", now([](auto& j) { j["turn"] = static_cast<int>(G); }), SetAside},
        {"a choice waiting for the computer", now([](auto& j) { j["turn"] = static_cast<int>(B); }), SetAside},
        {"a match already over", now([](auto& j) {
             j["pawns"][1] = {j["pawns"][1][0], j["pawns"][1][0], j["pawns"][1][0], j["pawns"][1][3]};
             j["pawns"][2] = {j["pawns"][2][2], j["pawns"][2][2], j["pawns"][2][2], j["pawns"][2][3]};
         }),
         SetAside},
        {"a generator that only draws zeros", now([](auto& j) {
             j["random"] = {0, 0, 0, 0};
         }),
         SetAside},
        {"a die too large", now([](auto& j) { j["dice"][0] = 99; }), SetAside},
        {"a bonus whose rule is off", now([](auto& j) { j["rules"]["TurnOnKilling"] = false; }), SetAside},
        {"doubles on two different dice", now([](auto& j) {
             j["dice"] = {3, 4}, j["same"] = true;
         }),
         SetAside},
        {"no pawns a colour", now([](auto& j) { j["coins"] = 0; }), SetAside},
        {"a computer level no level has", now([](auto& j) { j["levels"][1] = 3; }), SetAside},
        {"first format, rules cut short", old([](auto& j) { j["rules"].erase(0); }), SetAside},
        // What the board derives is not read from the file, so damage to a copy of it cannot reach play.
        // Red's chooser is open on its pawn on cell 5: either die lands it on a pawn whose walk names no
        // cell, which a build that trusted the copy dereferenced when spreading the pawns there.
        {"pawns on cells whose walks name no cell", old([](auto& j) {
             j["chooser"] = 0;
             j["pawns"][1][2]["cell"] = 9;
             j["pawns"][1][2]["temp"] = 0;
             j["pawns"][2][1]["cell"] = 25;
             j["pawns"][2][1]["temp"] = 0;
         }),
         PlaysToItsEnd},
        {"a pawn in its home column with an impossible walk", old([](auto& j) { j["pawns"][0][2]["temp"] = 70; }),
         PlaysToItsEnd},
        {"a blockade slot that no pawns hold", old([](auto& j) { j["blocked"][5] = 40; }), PlaysToItsEnd},
        {"a blockade pawn whose partner is in its yard", old([](auto& j) {
             j["pawns"][0][1]["blocker"] = true;
             j["pawns"][0][1]["partner"] = 3;
         }),
         PlaysToItsEnd},
        {"a marked pawn on its goal while waiting for a choice", old([](auto& j) {
             j["pawns"][0][2]["cell"] = 76;
             j["pawns"][0][2]["marks"] = {true, true};
         }),
         PlaysToItsEnd},
        {"a finished colour not marked finished", old([](auto& j) { j["pawns"][1][2]["cell"] = 84; }), PlaysToItsEnd},
        {"a lone pawn naming a blockade slot", now([](auto& j) { j["pawns"][0][1]["slot"] = 7; }), PlaysToItsEnd},
        {"a pawn drawn far from its cell", now([](auto& j) {
             j["pawns"][0][0]["at"] = {9, -9};
         }),
         PlaysToItsEnd},
        {"a chooser open on a pawn that may not move", now([](auto& j) { j["chooser"] = 2; }), PlaysToItsEnd},
        {"a choice with both dice used", now([](auto& j) {
             j["dice"] = {0, 0};
         }),
         PlaysToItsEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / "saved-match.txt.set-aside");
        writeFile(file, c.text);
        auto h = openProcess(folder);
        h->load(scenes::MainMenu);
        if (c.outcome == SetAside) {
            EXPECT_FALSE(h->shown("BtnContinue"));
            EXPECT_EQ(linesLogged("warning: saved match: set aside, damaged or from another version"), 1);
            EXPECT_FALSE(fs::exists(file));
            EXPECT_EQ(readFile(folder / "saved-match.txt.set-aside"), c.text) << "kept aside, not lost";
            h->tap("BtnPlay");
            EXPECT_TRUE(h->shown("SeatRed")) << "a new match can still be set up";
            continue;
        }
        ASSERT_TRUE(h->shown("BtnContinue"));
        h->tap("BtnContinue");
        ASSERT_TRUE(h->runUntil([] { return !saved_match::resumePending(); }, 1));
        std::optional<HumanTapper> tapper(std::in_place, kTapperSeed);
        playToTheEnd(*h, tapper);
    }
}

// One match frozen as each format wrote it: Red, a person, waits to choose a pawn for a 4 and a
// capture's move of 20, Blue's two pawns on their goal form a blockade, a Yellow pawn sits in its yard
// after a capture, three pawns a colour, capture-before-home on and the safe cells unmarked. Each file
// keeps continuing the same board, so a field read in the wrong place cannot go unseen.
TEST_F(ResumeAfterKill, AMatchSavedInEachFormatStillContinuesAsItWasLeft) {
    for (const char* frozen : {"saved_match_v1.txt", "saved_match_v2.txt"}) {
        SCOPED_TRACE(frozen);
        const fs::path folder = root / frozen;
        fs::create_directories(folder);
        writeFile(folder / "saved-match.txt", readFile(fs::path(TABLORIX_TEST_DATA) / frozen));
        auto h = openProcess(folder);
        h->load(scenes::MainMenu);
        ASSERT_TRUE(h->shown("BtnContinue"));
        h->tap("BtnContinue");
        ASSERT_TRUE(h->runUntil([] { return !saved_match::resumePending(); }, 1));

        EXPECT_EQ(AppController::seatOf(R), U);
        EXPECT_EQ(AppController::seatOf(B), C);
        EXPECT_EQ(AppController::seatOf(Y), C);
        EXPECT_EQ(AppController::seatOf(G), N);
        EXPECT_EQ(AppController::LevelOf(B), CpuLevel::Normal) << "a computer plays at Normal unless saved otherwise";
        EXPECT_EQ(AppController::NumOfCoins, 3);
        EXPECT_TRUE(AppController::SixAlsoBringsCoinOut);
        EXPECT_TRUE(AppController::SixGivesAnotherTurn);
        EXPECT_TRUE(AppController::MustKillAnOpponent);
        EXPECT_TRUE(AppController::TurnOnKilling);
        EXPECT_FALSE(AppController::ShowSafeCell);
        EXPECT_TRUE(AppController::TurnOnReachingHome);
        EXPECT_EQ(Coin::CurrentTurn, R);
        EXPECT_EQ(AppController::DiceRandomNumber, 4);
        EXPECT_EQ(AppController::DiceRandomNUmber2, 20);
        const int cells[4][4] = {{5, 67, 75, 0}, {84, 84, 3, 0}, {-1, 32, 92, 0}, {0, 0, 0, 0}};
        for (std::size_t c = 0; c < 4; ++c)
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(ViewController::Find().CoinsOf(kPlayOrder[c])[i]->get<Coin>()->CurrentTilePosition,
                          cells[c][i])
                    << colourName(kPlayOrder[c]) << " pawn " << i;
        GameManager& manager = GameManager::Find();
        EXPECT_FALSE(AppController::sameDiceNumbers);
        EXPECT_EQ(manager.redHumanTurns, 8) << "the person's turn count carries on for the rate-us prompt";
        for (PawnType colour : {R, B, Y}) EXPECT_TRUE(manager.HasKilled(colour)) << colourName(colour);
        EXPECT_FALSE(manager.HasKilled(G));
        const auto& table = manager.blockedIndexes;
        EXPECT_EQ(std::count(table.begin(), table.end(), 84), 1) << "Blue's blockade on its goal";
        const Coin& first = *ViewController::Find().CoinsOf(R)[0]->get<Coin>();
        const Coin& second = *ViewController::Find().CoinsOf(R)[1]->get<Coin>();
        EXPECT_TRUE(first.TakeInput && first.TakeInput2) << "the pawn on its start cell may take either die";
        EXPECT_TRUE(second.TakeInput && !second.TakeInput2) << "the pawn on 67 would pass its goal with 20";
        EXPECT_EQ(h->object("Caption").get<platform::TextElement>()->text, "Red: move 4 or 20");

        std::optional<HumanTapper> tapper(std::in_place, kTapperSeed);
        playToTheEnd(*h, tapper);
        EXPECT_FALSE(fs::exists(folder / "saved-match.txt"));
    }
}

TEST(SavedMatch, AFreshInstallOffersNoContinue) {
    Harness h;
    saved_match::install(std::make_unique<platform::MemoryPreferenceStorage>());
    h.load(scenes::MainMenu);
    EXPECT_FALSE(h.shown("BtnContinue"));
    EXPECT_TRUE(h.shown("BtnPlay"));
}
