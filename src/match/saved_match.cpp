/*
 * Stores a running match as text and brings it back. save goes through capture, which reads the
 * live board into a Saved record, and format, which writes that record by the kFields table; load
 * runs the same table the other way in parse and lets reachable judge the result as a whole.
 * Resuming takes two steps: prepareResume sets the process-wide state and keeps the record in
 * store().pending, then resumeNow applies that record to the pawns, dice and manager of the board.
 */
#include "match/saved_match.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/sprite_names.hpp"
#include "board/board_layout.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/cpu_level.hpp"
#include "core/house_rules.hpp"
#include "core/match_events.hpp"
#include "match/dice_anim_controller.hpp"
#include "match/game_manager.hpp"
#include "match/saved_match_keeper.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/log.hpp"
#include "platform/services/random.hpp"

namespace saved_match {
namespace {

using Json = nlohmann::json;
using house_rules::kRules;

// Opens the first line of a save and is followed by the version number and a line break; parse
// refuses text that starts otherwise before it looks at the JSON.
constexpr std::string_view kHeader = "tablorix-match ";
/// Version 1 kept the rules by position and copies of what the board derives; it is still read.
constexpr int kVersion = 2;
constexpr std::string_view kSetAsideLine = "set aside, damaged or from another version";
// A bonus is kept in a die's place and may exceed six, so this is the highest value the dice
// reader accepts. reachable then refuses anything above six unless a rule in force grants it.
constexpr int kMaxDie = std::max(house_rules::kCaptureBonus, house_rules::kHomeBonus);
/// A pawn sharing a cell is drawn beside it; one drawn further away than this is put back on its cell.
constexpr float kMaxSpread = 1.5f;

// The icon paths a save may name; readIcon refuses others. A new icon must be added here too, or
// matches that use it will not load.
constexpr std::array<std::string_view, 5> kIcons{"", art::sprite::kIconMale, art::sprite::kIconFemale,
                                                 art::sprite::kIconComputer, art::sprite::kIconEmpty};

/// A pawn as saved: its cell, the blockade slot it last belonged to, and where it is drawn.
struct SavedPawn {
    int cell = 0;
    int slot = 0;
    std::array<float, 2> at{};
};

/// What a saved match holds: only what play cannot derive. Colours are in the play order, rules in the
/// order of the rule table. The tiles, stacking, blockades, die marks, finishes and player counts are
/// derived from it on load.
struct Saved {
    int version = kVersion;
    std::array<int, 4> seats{};
    std::array<int, 4> levels{static_cast<int>(CpuLevel::Normal), static_cast<int>(CpuLevel::Normal),
                              static_cast<int>(CpuLevel::Normal), static_cast<int>(CpuLevel::Normal)};
    std::array<std::string, 4> icons;
    std::array<bool, kRules.size()> rules{};
    bool look2 = false;
    int coins = 4;
    // A PawnType number, unlike the per-colour arrays, which are indexed by place in kPlayOrder.
    // Convert it with board::armOf before using it as an index, as reachable does.
    int turn = 0;
    std::array<int, 2> dice{};
    std::array<int, 2> faces{};
    bool shown = false;
    bool same = false;
    Rest rest = Rest::Roll;
    // Slot of the pawn whose chooser was open, or -1 for none. reachable demands -1 while the
    // match waits for a roll.
    int chooser = -1;
    std::array<std::array<SavedPawn, 4>, 4> pawns{};
    std::array<int, 4> humanTurns{};
    std::array<bool, 4> killed{};
    platform::Random::State random{};
};

// Readers: each takes a value of the right shape and range into the record, or refuses it.

bool readInt(const Json& j, long long low, long long high, int& out) {
    // The range is tested in long long, before narrowing: 4294967297 would become 1 as an int and
    // pass for a sound value.
    if (!j.is_number_integer() || j.get<long long>() < low || j.get<long long>() > high) return false;
    out = static_cast<int>(j.get<long long>());
    return true;
}

template <int Low, int High> bool readIntIn(const Json& j, int& out) { return readInt(j, Low, High, out); }

bool readBool(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

// The length must match exactly. Elements read before a refusal stay in out, so a caller must drop
// the whole record on false, as parse does.
template <class T, std::size_t N, class Read> bool readArray(const Json& j, std::array<T, N>& out, Read read) {
    if (!j.is_array() || j.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!read(j[i], out[i])) return false;
    return true;
}

bool readIcon(const Json& j, std::string& out) {
    if (!j.is_string() || std::find(kIcons.begin(), kIcons.end(), j.get_ref<const std::string&>()) == kIcons.end())
        return false;
    out = j.get<std::string>();
    return true;
}

bool readCoordinate(const Json& j, float& out) {
    if (!j.is_number() || !std::isfinite(j.get<double>()) || std::abs(j.get<double>()) > board::kBoardHalfSize * 2)
        return false;
    out = j.get<float>();
    return true;
}

bool readPawn(const Json& j, SavedPawn& pawn) {
    if (!j.is_object()) return false;
    const auto cell = j.find("cell"), slot = j.find("slot"), at = j.find("at");
    // Each name is checked for presence before its iterator is read, so the order of these tests
    // matters.
    return cell != j.end() && readInt(*cell, -1, board::kLastCell, pawn.cell) && slot != j.end() &&
           readInt(*slot, 0, board::kBlockadeSlots - 1, pawn.slot) && at != j.end() &&
           readArray(*at, pawn.at, readCoordinate);
}

bool readWord(const Json& j, std::uint64_t& out) {
    // Random words use the full 64 bits, more than the long long limits of readInt can cover.
    // Negative numbers and fractions are refused by their type.
    if (!j.is_number_unsigned()) return false;
    out = j.get<std::uint64_t>();
    return true;
}

Json writeRules(const Saved& s) {
    Json rules = Json::object();
    for (std::size_t i = 0; i < kRules.size(); ++i) rules[std::string(kRules[i].flag)] = s.rules[i];
    return rules;
}

/// By flag name; the first version kept them by position.
bool readRules(const Json& j, Saved& s) {
    if (s.version == 1) {
        // For each position in a version 1 list, this gives the index of the same rule in kRules,
        // so the value at position i goes to s.rules[order[i]].
        const auto& order = house_rules::kOldOrder;
        if (!j.is_array() || j.size() != order.size()) return false;
        for (std::size_t i = 0; i < order.size(); ++i)
            if (!readBool(j[i], s.rules[order[i]])) return false;
        return true;
    }
    // Equal size plus every flag found leaves no room for an unknown name. It also means that
    // adding, removing or renaming a rule in kRules makes existing version 2 saves unreadable,
    // unless this check learns to accept them.
    if (!j.is_object() || j.size() != kRules.size()) return false;
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const auto rule = j.find(std::string(kRules[i].flag));
        if (rule == j.end() || !readBool(*rule, s.rules[i])) return false;
    }
    return true;
}

Json writePawns(const Saved& s) {
    Json rows = Json::array();
    for (const auto& row : s.pawns) {
        Json pawns = Json::array();
        for (const SavedPawn& p : row) pawns.push_back({{"cell", p.cell}, {"slot", p.slot}, {"at", p.at}});
        rows.push_back(std::move(pawns));
    }
    return rows;
}

bool readRest(const Json& j, Rest& out) {
    if (!j.is_string() || (j != "roll" && j != "choose")) return false;
    out = j == "roll" ? Rest::Roll : Rest::Choose;
    return true;
}

/// One saved field: its name, how it is written, and how it is read and checked for shape and range. A
/// field that saves of earlier builds lack may be missing, and then keeps the record's default.
struct Field {
    std::string_view name;
    Json (*write)(const Saved&);
    bool (*read)(const Json&, Saved&);
    bool mayBeMissing = false;
};

// The single list of what a save holds: format writes through it and parse reads through it, so a
// new field needs an entry here, a member in Saved, and a line in capture and in one of the apply
// functions. Give it mayBeMissing if older saves are to stay readable. The version is not listed
// because it stands in the header line, and parse sets it first since readRules depends on it.
const std::array<Field, 17> kFields{{
    {"seats", [](const Saved& s) -> Json { return s.seats; },
     [](const Json& j, Saved& s) { return readArray(j, s.seats, readIntIn<0, 2>); }},
    // Computers of a match saved before there were levels play at Normal.
    {"levels", [](const Saved& s) -> Json { return s.levels; },
     [](const Json& j, Saved& s) { return readArray(j, s.levels, readIntIn<0, 2>); }, true},
    {"icons", [](const Saved& s) -> Json { return s.icons; },
     [](const Json& j, Saved& s) { return readArray(j, s.icons, readIcon); }},
    {"rules", writeRules, readRules},
    {"look2", [](const Saved& s) -> Json { return s.look2; },
     [](const Json& j, Saved& s) { return readBool(j, s.look2); }},
    {"coins", [](const Saved& s) -> Json { return s.coins; },
     [](const Json& j, Saved& s) { return readInt(j, 1, 4, s.coins); }},
    {"turn", [](const Saved& s) -> Json { return s.turn; },
     [](const Json& j, Saved& s) { return readInt(j, 0, 3, s.turn); }},
    {"dice", [](const Saved& s) -> Json { return s.dice; },
     [](const Json& j, Saved& s) { return readArray(j, s.dice, readIntIn<0, kMaxDie>); }},
    {"faces", [](const Saved& s) -> Json { return s.faces; },
     [](const Json& j, Saved& s) { return readArray(j, s.faces, readIntIn<0, 5>); }},
    {"shown", [](const Saved& s) -> Json { return s.shown; },
     [](const Json& j, Saved& s) { return readBool(j, s.shown); }},
    {"same", [](const Saved& s) -> Json { return s.same; },
     [](const Json& j, Saved& s) { return readBool(j, s.same); }},
    {"rest", [](const Saved& s) -> Json { return s.rest == Rest::Roll ? "roll" : "choose"; },
     [](const Json& j, Saved& s) { return readRest(j, s.rest); }},
    {"chooser", [](const Saved& s) -> Json { return s.chooser; },
     [](const Json& j, Saved& s) { return readInt(j, -1, 3, s.chooser); }},
    {"pawns", writePawns,
     [](const Json& j, Saved& s) {
         return readArray(j, s.pawns, [](const Json& row, auto& pawns) { return readArray(row, pawns, readPawn); });
     }},
    {"humanTurns", [](const Saved& s) -> Json { return s.humanTurns; },
     [](const Json& j, Saved& s) { return readArray(j, s.humanTurns, readIntIn<0, 9>); }},
    {"killed", [](const Saved& s) -> Json { return s.killed; },
     [](const Json& j, Saved& s) { return readArray(j, s.killed, readBool); }},
    {"random", [](const Saved& s) -> Json { return s.random; },
     [](const Json& j, Saved& s) { return readArray(j, s.random, readWord); }},
}};

// What follows from the fields.

PlayerState seatOf(const Saved& s, std::size_t arm) { return static_cast<PlayerState>(s.seats[arm]); }

/// Every pawn in play of the colour stands on its goal.
bool finished(const Saved& s, std::size_t arm) {
    // Just the first s.coins pawns count. The reader of coins demands at least 1, so the loop
    // cannot run empty and report a colour finished that never moved.
    const int goal = board::kTracks[arm].FinalPosition;
    for (int i = 0; i < s.coins; ++i)
        if (s.pawns[arm][static_cast<std::size_t>(i)].cell != goal) return false;
    return true;
}

bool bonusInForce(const Saved& s, int value) {
    // Rules without a bonus are skipped by the test above zero, so a value of 0 never matches one
    // of them.
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (s.rules[i] && kRules[i].bonus > 0 && kRules[i].bonus == value) return true;
    return false;
}

/// Whether play can reach the match the fields describe: each pawn on its own colour's way, pawns out
/// of play in their yards, a person and another seat still playing, the colour on turn among them, dice
/// a roll or a bonus can give, and doubles only where the dice can show them.
bool reachable(const Saved& s) {
    int playing = 0;
    bool personPlaying = false;
    for (std::size_t arm = 0; arm < 4; ++arm) {
        const board::Track& track = board::kTracks[arm];
        for (std::size_t i = 0; i < 4; ++i) {
            const int cell = s.pawns[arm][i].cell;
            // Pawns beyond s.coins and pawns of empty seats are out of play and must have cell 0
            // exactly, while a pawn in play may have any yard value the reader lets through.
            const bool inPlay = static_cast<int>(i) < s.coins && seatOf(s, arm) != PlayerState::None;
            // Track cells are open to every colour, but cells above kTrackCells belong to one
            // colour's home stretch, so there the pawn must lie between its own HomeStartIndex and
            // FinalPosition.
            const bool onItsWay =
                cell <= board::kTrackCells || (cell >= track.HomeStartIndex && cell <= track.FinalPosition);
            if (inPlay ? !onItsWay : cell != 0) return false;
        }
        if (seatOf(s, arm) == PlayerState::None || finished(s, arm)) continue;
        ++playing;
        personPlaying = personPlaying || seatOf(s, arm) == PlayerState::User;
    }
    const auto turnArm = static_cast<std::size_t>(board::armOf(static_cast<PawnType>(s.turn)));
    if (playing < 2 || !personPlaying || seatOf(s, turnArm) == PlayerState::None || finished(s, turnArm)) return false;
    for (const int die : s.dice)
        if (die > 6 && !bonusInForce(s, die)) return false;
    if (std::all_of(s.random.begin(), s.random.end(), [](std::uint64_t word) { return word == 0; })) return false;
    // Waiting for a roll means that nothing of the last one is pending: neither the doubles flag
    // nor an open chooser.
    if (s.rest == Rest::Roll) return !s.same && s.chooser == -1;
    const auto fresh = [](int die) { return die >= 1 && die <= 6; };
    // While both dice still show 1 to 6, the doubles flag must agree with them: 4 and 4 need it
    // set, 4 and 3 need it clear. Once either die holds 0 or a value above six, equality proves
    // nothing and both settings pass.
    if (fresh(s.dice[0]) && fresh(s.dice[1]) && s.same != (s.dice[0] == s.dice[1])) return false;
    return seatOf(s, turnArm) == PlayerState::User && s.chooser < s.coins;
}

std::optional<Saved> parse(const std::string& text) {
    const std::size_t lineEnd = text.find('\n');
    if (!std::string_view(text).starts_with(kHeader) || lineEnd == std::string::npos) return std::nullopt;
    // The header has no line break in it, so lineEnd cannot lie before its end and the length
    // cannot go below zero. For "tablorix-match 2" the break is at 16 and the header is 15 long,
    // which leaves the one character "2".
    const std::string version = text.substr(kHeader.size(), lineEnd - kHeader.size());
    Saved s;
    if (version == "1") s.version = 1;
    else if (version != std::to_string(kVersion)) return std::nullopt;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the object
    // test below refuses.
    const Json j = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(lineEnd + 1), text.end(), nullptr, false);
    if (!j.is_object()) return std::nullopt;
    for (const Field& field : kFields) {
        const auto value = j.find(std::string(field.name));
        // A missing field is judged by mayBeMissing, a present one by its reader, so an optional
        // field with a bad value still refuses the save. Names that are not in the table are
        // ignored.
        if (value == j.end() ? !field.mayBeMissing : !field.read(*value, s)) return std::nullopt;
    }
    if (!reachable(s)) return std::nullopt;
    return s;
}

// Writes the current version whatever s.version says, and the rules by flag name to match, so a
// match loaded from version 1 is stored as version 2 at its next save.
std::string format(const Saved& s) {
    Json j = Json::object();
    for (const Field& field : kFields) j[std::string(field.name)] = field.write(s);
    return std::string(kHeader) + std::to_string(kVersion) + '\n' + j.dump() + '\n';
}

/// The board's match as it stands.
Saved capture(Rest rest, int chooserPawn) {
    ViewController& registry = ViewController::Find();
    GameManager& manager = GameManager::Find();
    Saved s;
    for (std::size_t arm = 0; arm < 4; ++arm) {
        const PawnType colour = kPlayOrder[arm];
        s.seats[arm] = static_cast<int>(AppController::seatOf(colour));
        s.levels[arm] = static_cast<int>(AppController::LevelOf(colour));
        s.icons[arm] = AppController::iconOf(colour).path;
        s.killed[arm] = manager.HasKilled(colour);
        // All four pawns are written even when fewer are in play, because the reader expects full
        // rows; CoinsOf must therefore hold four pawns for each colour.
        for (std::size_t i = 0; i < 4; ++i) {
            const Coin& pawn = *registry.CoinsOf(colour)[i]->get<Coin>();
            const platform::Vec3 at = pawn.gameObject().position();
            s.pawns[arm][i] = {pawn.CurrentTilePosition, pawn.blockedPathIndex, {at.x, at.y}};
        }
    }
    for (std::size_t i = 0; i < kRules.size(); ++i) s.rules[i] = house_rules::inForce(kRules[i]);
    s.look2 = AppController::IsLook2;
    s.coins = AppController::NumOfCoins;
    s.turn = static_cast<int>(Coin::CurrentTurn);
    s.dice = {AppController::DiceRandomNumber, AppController::DiceRandomNUmber2};
    const DiceAnimController& dice = *manager.DiceOf(Coin::CurrentTurn)->get<DiceAnimController>();
    s.faces = {dice.firstFaceIndex, dice.secondFaceIndex};
    s.shown = dice.hasClicked;
    s.same = AppController::sameDiceNumbers;
    s.rest = rest;
    s.chooser = chooserPawn;
    s.humanTurns = {manager.redHumanTurns, manager.blueHumanTurns, manager.yellowHumanTurns, manager.greenHumanTurns};
    // Saved with the rest so that a resumed match goes on drawing from the same point of the
    // random sequence.
    s.random = platform::random().state();
    return s;
}

// State shared by the whole process. A record waits in pending from prepareResume until resumeNow
// takes it, or until install or clearPending drops it.
struct Store {
    Keeper keeper;
    std::optional<Saved> pending; // prepared for the next board
    long long saves = 0;
};

Store& store() {
    static Store instance;
    return instance;
}

void setAside() {
    platform::logWarning("saved match", kSetAsideLine);
    store().keeper.setAside();
}

/// The stored match, when there is a sound one; a damaged one is set aside.
std::optional<Saved> load() {
    const std::optional<std::string> text = store().keeper.read();
    if (!text) return std::nullopt;
    std::optional<Saved> match = parse(*text);
    if (!match) setAside();
    return match;
}

/// A match of computers alone leaves nobody anything to continue.
bool hasPersonSeat() {
    return std::any_of(kPlayOrder.begin(), kPlayOrder.end(),
                       [](PawnType colour) { return AppController::seatOf(colour) == PlayerState::User; });
}

// Restores what lives outside the board's objects, so it can run before the board exists. Player
// counts and finished flags are worked out from seats and pawns here, since the save does not hold
// them.
void applyProcessState(const Saved& s) {
    int occupied = 0, done = 0;
    for (std::size_t arm = 0; arm < 4; ++arm) {
        const PawnType colour = kPlayOrder[arm];
        AppController::seatOf(colour) = seatOf(s, arm);
        AppController::LevelOf(colour) = levelFromNumber(s.levels[arm]).value_or(CpuLevel::Normal);
        AppController::iconOf(colour) = platform::Sprite{s.icons[arm]};
        const bool seated = seatOf(s, arm) != PlayerState::None;
        AppController::clearedFlag(colour) = seated && finished(s, arm);
        occupied += seated;
        done += AppController::clearedFlag(colour);
    }
    for (std::size_t i = 0; i < kRules.size(); ++i) house_rules::inForce(kRules[i]) = s.rules[i];
    AppController::IsLook2 = s.look2;
    AppController::NumOfCoins = s.coins;
    AppController::numberOfPlayers = occupied;
    // Despite its name this receives the number of seated colours that have finished: with three
    // seats taken and one colour home, numberOfPlayers is 3 and playersLeft is 1.
    AppController::playersLeft = done;
    AppController::DiceRandomNumber = s.dice[0];
    AppController::DiceRandomNUmber2 = s.dice[1];
    AppController::sameDiceNumbers = s.same;
    AppController::isDiceReadyToRoll = s.rest == Rest::Roll;
    AppController::IsGameOver = false;
    AppController::isReachedHome = AppController::isCoinKilled = false;
    Coin::CurrentTurn = static_cast<PawnType>(s.turn);
}

/// Puts the pawn on its cell, idle and unmarked: on its tile, or beside it where it was drawn sharing the
/// cell. A pawn in its yard stays on the yard spot the board gave it.
void applyPawn(Coin& pawn, const SavedPawn& saved, PlayerState seat) {
    pawn.CurrentTilePosition = pawn.TempCurrentTile = saved.cell;
    pawn.isOnFinalPath = saved.cell > board::kTrackCells;
    pawn.TakeInput = pawn.TakeInput2 = false;
    // Cleared on every pawn before blockades runs, which skips pawns already marked as blockers.
    // The saved slot set next is the one blockades tries first.
    pawn.isPathBlocker = false;
    pawn.blockedPathIndex = saved.slot;
    pawn.otherPathBlocker = nullptr;
    pawn.CanMove = false;
    pawn.stepProgress = 0;
    pawn.homePathRemainder = pawn.shiftPathDifference = 0;
    pawn.isWrapPending = false;
    pawn.MarksChanged();
    if (saved.cell >= 1) {
        // Must come after the new cell is set and before pawn.obj is read, so that the position
        // below is that of the right tile.
        pawn.FindCurrentTile();
        platform::Vec3 at = pawn.obj->position();
        // Both axes must be close enough. With the tile at x 2.0, a saved x of 3.0 is kept, while
        // 4.0 is 2.0 away and puts the pawn on the tile itself.
        if (std::abs(saved.at[0] - at.x) <= kMaxSpread && std::abs(saved.at[1] - at.y) <= kMaxSpread)
            at = {saved.at[0], saved.at[1], at.z};
        pawn.gameObject().setPosition({at.x, at.y, pawn.gameObject().position().z});
    }
    if (auto* target = pawn.gameObject().get<platform::TapTarget>())
        target->setEnabled(seat == PlayerState::User && pawn.CurrentTilePosition != pawn.FinalPosition);
}

/// The blockade table from the pawns of a colour that stand together: each pair (or more) keeps the slot
/// its pawns were saved with while that slot is free, else takes the lowest free slot.
std::vector<int> blockades(ViewController& registry) {
    // A 0 marks a free slot, which works because a blockade's cell is at least 1.
    std::vector<int> table(board::kBlockadeSlots, 0);
    for (PawnType colour : kPlayOrder) {
        const ViewController::Pawns& pawns = registry.CoinsOf(colour);
        for (int i = 0; i < AppController::NumOfCoins; ++i) {
            Coin& first = *pawns[static_cast<std::size_t>(i)]->get<Coin>();
            // Skips yard pawns, which share a value without standing together, and pawns an
            // earlier round of this loop has already put in a group.
            if (first.CurrentTilePosition < 1 || first.isPathBlocker) continue;
            std::vector<Coin*> group{&first};
            for (int k = i + 1; k < AppController::NumOfCoins; ++k) {
                Coin& other = *pawns[static_cast<std::size_t>(k)]->get<Coin>();
                if (other.CurrentTilePosition == first.CurrentTilePosition) group.push_back(&other);
            }
            if (group.size() < 2) continue;
            auto slot = table.begin() + first.blockedPathIndex;
            // If two pairs were both saved with slot 2, the first in play order keeps it and the
            // later one moves to the first entry that is 0.
            if (*slot != 0) slot = std::find(table.begin(), table.end(), 0);
            *slot = first.CurrentTilePosition;
            for (Coin* pawn : group) {
                pawn->isPathBlocker = true;
                pawn->blockedPathIndex = static_cast<std::int32_t>(slot - table.begin());
                // The first pawn points at the second and all others point at the first: for pawns
                // A, B and C that gives A to B, B to A and C to A.
                pawn->otherPathBlocker = &(pawn == group[0] ? group[1] : group[0])->gameObject();
            }
        }
    }
    return table;
}

/// The caption and the narration say what the continued match waits for: a roll (another one after
/// doubles when the last roll still shows), or a pawn of the colour on turn.
void tellWhereItStands(PawnType turn, bool roll, bool rolledBefore, const ViewController::Pawns& pawns) {
    const std::string colour(colourName(turn));
    if (roll) return MatchEvents::retell({{"e", rolledBefore ? "again" : "turn"}, {"colour", colour}});
    // Both lists follow the pawns' order, so entry i of each describes the same pawn. The marks
    // are read from the pawns, so MarkMoves must have run before.
    MatchEvent marks = MatchEvent::array(), cells = MatchEvent::array();
    for (const platform::SceneObject* pawn : pawns) {
        marks.push_back({pawn->get<Coin>()->TakeInput, pawn->get<Coin>()->TakeInput2});
        cells.push_back(pawn->get<Coin>()->CurrentTilePosition);
    }
    MatchEvents::retell({{"e", "dispatch"},
                         {"colour", colour},
                         {"d1", AppController::DiceRandomNumber},
                         {"d2", AppController::DiceRandomNUmber2},
                         {"cells", {{colour, std::move(cells)}}},
                         {"marks", std::move(marks)}});
}

// Order matters here. Pawns are placed first, as the blockade table is built from their cells and
// saved slots; moves are marked once pawns, blockades, capture flags and dice are back; the
// retelling reads those marks; and play starts again last. applyProcessState must have run before,
// since turn, seats, pawn count and dice values are taken from the shared state.
void applyBoard(GameManager& manager, const Saved& s) {
    ViewController& registry = ViewController::Find();
    const PawnType turn = Coin::CurrentTurn;
    for (std::size_t arm = 0; arm < 4; ++arm) {
        const PawnType colour = kPlayOrder[arm];
        const ViewController::Pawns& pawns = registry.CoinsOf(colour);
        for (std::size_t i = 0; i < pawns.size(); ++i)
            applyPawn(*pawns[i]->get<Coin>(), s.pawns[arm][i], seatOf(s, arm));
        if (AppController::clearedFlag(colour)) pawns[0]->get<Coin>()->AnnouncementOf(colour).SetActive(true);
        manager.GlowOf(colour)->SetActive(colour == turn);
        manager.DiceOf(colour)->SetActive(colour == turn);
        if (AppController::seatOf(colour) != PlayerState::User)
            if (auto* target = manager.DiceOf(colour)->get<platform::TapTarget>()) target->setEnabled(false);
        manager.HasKilled(colour) = s.killed[arm];
    }
    manager.blockedIndexes = blockades(registry);
    manager.redHumanTurns = s.humanTurns[0];
    manager.blueHumanTurns = s.humanTurns[1];
    manager.yellowHumanTurns = s.humanTurns[2];
    manager.greenHumanTurns = s.humanTurns[3];
    // Restored before play carries on below, so that the next draw already comes from the saved
    // sequence.
    platform::random().setState(s.random);

    platform::SceneObject& diceObject = *manager.DiceOf(turn);
    DiceAnimController& dice = *diceObject.get<DiceAnimController>();
    dice.firstFaceIndex = s.faces[0];
    dice.secondFaceIndex = s.faces[1];
    dice.hasClicked = s.shown;
    ViewController::Pawns& pawns = registry.CoinsOf(turn);
    // The marks are the dispatch's for these dice.
    if (s.rest == Rest::Choose) manager.MarkMoves(pawns);
    tellWhereItStands(turn, s.rest == Rest::Roll, dice.hasClicked, pawns);

    // Carry on with what the match was waiting for.
    if (s.rest == Rest::Roll) {
        // A computer has nobody to tap for it, so its dice object is driven directly, by a message
        // and then the animator's trigger.
        if (AppController::seatOf(turn) == PlayerState::Cpu) {
            platform::engine().SendMessage(diceObject, "HandleChilds");
            diceObject.get<platform::Animator>()->SetTrigger("new");
        } else {
            dice.DiceInputClickEvent();
        }
        return;
    }
    if (s.chooser >= 0) {
        Coin& chosen = *pawns[static_cast<std::size_t>(s.chooser)]->get<Coin>();
        // The chooser opens again only if the pawn is out of its yard and the fresh marks still
        // give it a move. Otherwise control falls through to PlayMarkedMoves, as it does when no
        // chooser was open.
        if (chosen.CurrentTilePosition >= 1 && (chosen.TakeInput || chosen.TakeInput2)) return chosen.ShowChooser(true);
    }
    manager.PlayMarkedMoves(pawns);
}

} // namespace

void install(std::unique_ptr<platform::PreferenceStorage> storage) {
    store().keeper.install(std::move(storage));
    // A record prepared from the former storage must not be resumed once another one is in place.
    store().pending.reset();
}

void save(Rest rest, int chooserPawn) {
    Store& s = store();
    // Nothing is written without a storage, after the end of the game or without a person seated.
    // The count below rises before the write, so it tells how many saves passed these tests.
    if (!s.keeper.installed() || AppController::IsGameOver || !hasPersonSeat()) return;
    ++s.saves;
    s.keeper.write(format(capture(rest, chooserPawn)));
}

// Drops the stored match but leaves a record already prepared in pending; clearPending is for
// that.
void forget() { store().keeper.forget(); }

long long saveCount() { return store().saves; }

// Reads and checks the whole save on each call, and like any load it sets a damaged one aside.
bool available() { return load().has_value(); }

// On failure the shared state stays as it was, because nothing is applied until the save has
// passed every check. On success the next board is expected to call resumeNow.
bool prepareResume() {
    std::optional<Saved> match = load();
    if (!match) return false;
    applyProcessState(*match);
    store().pending = std::move(match);
    return true;
}

bool resumePending() { return store().pending.has_value(); }

void clearPending() { store().pending.reset(); }

// Call this only while resumePending is true, because the optional is read without a test. The
// record is moved out and pending cleared first, so resumePending is already false while the board
// is being set up and the same match cannot be applied twice.
void resumeNow(GameManager& manager) {
    const Saved match = std::move(*store().pending);
    store().pending.reset();
    applyBoard(manager, match);
}

} // namespace saved_match
