#include "match/saved_match.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "art/sprite_names.hpp"
#include "board/board_layout.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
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

constexpr std::string_view kHeaderLine = "tablorix-match 1\n";
constexpr std::string_view kSetAsideLine = "set aside, damaged or from another version";
constexpr int kMaxDie = house_rules::kCaptureBonus; // the largest value a die slot holds
constexpr float kMaxCoordinate = 100;

struct Store {
    Keeper keeper;
    std::optional<Json> pending; // prepared for the next board
    long long saves = 0;
};

Store& store() {
    static Store instance;
    return instance;
}

constexpr std::array<std::string_view, 5> kIcons{"", art::sprite::kIconMale, art::sprite::kIconFemale,
                                                 art::sprite::kIconComputer, art::sprite::kIconEmpty};

Json pawnState(const Coin& pawn) {
    int partner = -1;
    if (pawn.otherPathBlocker) partner = pawn.otherPathBlocker->get<Coin>()->PawnIndex();
    const platform::Vec3 at = pawn.gameObject().position();
    return {{"cell", pawn.CurrentTilePosition},
            {"temp", pawn.TempCurrentTile},
            {"home", pawn.isOnFinalPath},
            {"marks", {pawn.TakeInput, pawn.TakeInput2}},
            {"blocker", pawn.isPathBlocker},
            {"slot", pawn.blockedPathIndex},
            {"partner", partner},
            {"at", {at.x, at.y}}};
}

Json snapshot(Rest rest, int chooserPawn) {
    ViewController& registry = ViewController::Find();
    GameManager& manager = GameManager::Find();
    Json seats = Json::array(), levels = Json::array(), icons = Json::array(), cleared = Json::array(),
         pawns = Json::array();
    for (PawnType colour : kPlayOrder) {
        seats.push_back(static_cast<int>(AppController::SeatOf(colour)));
        levels.push_back(static_cast<int>(AppController::LevelOf(colour)));
        icons.push_back(AppController::IconOf(colour).path);
        cleared.push_back(AppController::clearedFlag(colour));
        Json row = Json::array();
        for (platform::SceneObject* pawn : registry.CoinsOf(colour)) row.push_back(pawnState(*pawn->get<Coin>()));
        pawns.push_back(std::move(row));
    }
    Json killed = Json::array();
    for (PawnType colour : kPlayOrder) killed.push_back(manager.HasKilled(colour));
    Json ruleFlags = Json::array();
    for (house_rules::Index rule : house_rules::kOldOrder)
        ruleFlags.push_back(house_rules::inForce(house_rules::kRules[rule]));
    const DiceAnimController& dice = *manager.DiceOf(Coin::CurrentTurn)->get<DiceAnimController>();
    const platform::Random::State random = platform::random().state();
    return {{"seats", seats},
            {"levels", levels},
            {"icons", icons},
            {"rules", ruleFlags},
            {"look2", AppController::IsLook2},
            {"coins", AppController::NumOfCoins},
            {"players", AppController::numberOfPlayers},
            {"left", AppController::playersLeft},
            {"cleared", cleared},
            {"turn", static_cast<int>(Coin::CurrentTurn)},
            {"dice", {AppController::DiceRandomNumber, AppController::DiceRandomNUmber2}},
            {"faces", {dice.firstFaceIndex, dice.secondFaceIndex}},
            {"shown", dice.hasClicked},
            {"same", AppController::sameDiceNumbers},
            {"ready", AppController::isDiceReadyToRoll},
            {"rest", rest == Rest::Roll ? "roll" : "choose"},
            {"chooser", chooserPawn},
            {"pawns", pawns},
            {"blocked", manager.blockedIndexes},
            {"humanTurns",
             {manager.redHumanTurns, manager.blueHumanTurns, manager.yellowHumanTurns, manager.greenHumanTurns}},
            {"killed", killed},
            {"random", {random[0], random[1], random[2], random[3]}}};
}

// Shape and range checks: a saved match is outside input, and nothing in it may put the board into a
// state that play could not reach, or index past a table.

bool isInt(const Json& j, int low, int high) {
    return j.is_number_integer() && j.get<long long>() >= low && j.get<long long>() <= high;
}

bool isArrayOf(const Json& j, std::size_t size) { return j.is_array() && j.size() == size; }

template <class Check> bool all(const Json& j, std::size_t size, Check check) {
    if (!isArrayOf(j, size)) return false;
    for (const Json& item : j)
        if (!check(item)) return false;
    return true;
}

bool isBool(const Json& j) { return j.is_boolean(); }

bool validPawn(const Json& p, PawnType colour) {
    if (!p.is_object()) return false;
    const int final = board::trackOf(colour).FinalPosition;
    const auto at = p.find("at");
    return p.contains("cell") && isInt(p["cell"], -1, final) && p.contains("temp") && isInt(p["temp"], -1, final + 1) &&
           p.contains("home") && isBool(p["home"]) && p.contains("marks") && all(p["marks"], 2, isBool) &&
           p.contains("blocker") && isBool(p["blocker"]) && p.contains("slot") &&
           isInt(p["slot"], 0, static_cast<int>(board::kBlockadeSlots) - 1) && p.contains("partner") &&
           isInt(p["partner"], -1, 3) && at != p.end() &&
           all(*at, 2,
               [](const Json& v) {
                   return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) < kMaxCoordinate;
               }) &&
           (!p["blocker"].get<bool>() || p["partner"].get<int>() >= 0);
}

bool valid(const Json& s) {
    if (!s.is_object()) return false;
    for (const char* key :
         {"seats", "icons", "rules", "look2", "coins",   "players", "left",    "cleared",    "turn",   "dice",  "faces",
          "shown", "same",  "ready", "rest",  "chooser", "pawns",   "blocked", "humanTurns", "killed", "random"})
        if (!s.contains(key)) return false;
    const auto isIcon = [](const Json& j) {
        if (!j.is_string()) return false;
        for (std::string_view icon : kIcons)
            if (j.get_ref<const std::string&>() == icon) return true;
        return false;
    };
    const bool shapes =
        all(s["seats"], 4, [](const Json& j) { return isInt(j, 0, 2); }) && all(s["icons"], 4, isIcon) &&
        (!s.contains("levels") || all(s["levels"], 4, [](const Json& j) { return isInt(j, 0, 2); })) &&
        all(s["rules"], 6, isBool) && isBool(s["look2"]) && isInt(s["coins"], 1, 4) && isInt(s["players"], 2, 4) &&
        isInt(s["left"], 0, 3) && all(s["cleared"], 4, isBool) && isInt(s["turn"], 0, 3) &&
        all(s["dice"], 2, [](const Json& j) { return isInt(j, 0, kMaxDie); }) &&
        all(s["faces"], 2, [](const Json& j) { return isInt(j, 0, 5); }) && isBool(s["shown"]) && isBool(s["same"]) &&
        isBool(s["ready"]) && s["rest"].is_string() && isInt(s["chooser"], -1, 3) && isArrayOf(s["pawns"], 4) &&
        all(s["humanTurns"], 4, [](const Json& j) { return isInt(j, 0, 9); }) && all(s["killed"], 4, isBool) &&
        all(s["random"], 4, [](const Json& j) { return j.is_number_unsigned(); }) &&
        all(s["blocked"], board::kBlockadeSlots, [](const Json& j) { return isInt(j, 0, board::kLastCell); });
    if (!shapes) return false;
    const std::string& rest = s["rest"].get_ref<const std::string&>();
    if (rest != "roll" && rest != "choose") return false;
    // The colour on turn holds a seat, and a match has a human seat.
    const auto seatOf = [&](std::size_t i) { return static_cast<PlayerState>(s["seats"][i].get<int>()); };
    bool human = false, turnSeated = false;
    for (std::size_t i = 0; i < 4; ++i) {
        human = human || seatOf(i) == PlayerState::User;
        if (static_cast<int>(kPlayOrder[i]) == s["turn"].get<int>()) turnSeated = seatOf(i) != PlayerState::None;
    }
    bool anyWord = false;
    for (const Json& word : s["random"]) anyWord = anyWord || word.get<std::uint64_t>() != 0;
    if (!human || !turnSeated || !anyWord) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Json& row = s["pawns"][i];
        if (!isArrayOf(row, 4)) return false;
        for (const Json& pawn : row)
            if (!validPawn(pawn, kPlayOrder[i])) return false;
    }
    if (s["rest"].get_ref<const std::string&>() == "roll") return true;
    // A choice waits only for a person, and only between pawns that may move.
    const auto turn = static_cast<PawnType>(s["turn"].get<int>());
    if (static_cast<PlayerState>(s["seats"][static_cast<std::size_t>(board::armOf(turn))].get<int>()) !=
        PlayerState::User)
        return false;
    const Json& row = s["pawns"][static_cast<std::size_t>(board::armOf(turn))];
    const auto marked = [&](int i) {
        const Json& marks = row[static_cast<std::size_t>(i)]["marks"];
        return i < s["coins"].get<int>() && (marks[0].get<bool>() || marks[1].get<bool>());
    };
    const int chooser = s["chooser"].get<int>();
    if (chooser >= 0) return marked(chooser) && row[static_cast<std::size_t>(chooser)]["cell"].get<int>() >= 1;
    for (int i = 0; i < 4; ++i)
        if (marked(i)) return true;
    return false;
}

std::optional<Json> parse(const std::string& text) {
    if (!std::string_view(text).starts_with(kHeaderLine)) return std::nullopt;
    Json s = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(kHeaderLine.size()), text.end(), nullptr, false);
    if (s.is_discarded() || !valid(s)) return std::nullopt;
    return s;
}

void setAside() {
    platform::logWarning("saved match", kSetAsideLine);
    store().keeper.setAside();
}

/// The stored match, when there is a sound one; a damaged one is set aside.
std::optional<Json> load() {
    const std::optional<std::string> text = store().keeper.read();
    if (!text) return std::nullopt;
    std::optional<Json> match = parse(*text);
    if (!match) setAside();
    return match;
}

/// A match of computers alone leaves nobody anything to continue.
bool hasPersonSeat() {
    return std::any_of(kPlayOrder.begin(), kPlayOrder.end(),
                       [](PawnType colour) { return AppController::SeatOf(colour) == PlayerState::User; });
}

void applyProcessState(const Json& s) {
    for (std::size_t i = 0; i < 4; ++i) {
        const PawnType colour = kPlayOrder[i];
        AppController::SeatOf(colour) = static_cast<PlayerState>(s["seats"][i].get<int>());
        // A match saved before there were levels played its computers at Normal.
        AppController::LevelOf(colour) = s.contains("levels")
                                             ? levelFromNumber(s["levels"][i].get<int>()).value_or(CpuLevel::Normal)
                                             : CpuLevel::Normal;
        AppController::IconOf(colour) = platform::Sprite{s["icons"][i].get<std::string>()};
        AppController::clearedFlag(colour) = s["cleared"][i].get<bool>();
    }
    for (std::size_t i = 0; i < house_rules::kOldOrder.size(); ++i)
        house_rules::inForce(house_rules::kRules[house_rules::kOldOrder[i]]) = s["rules"][i].get<bool>();
    AppController::IsLook2 = s["look2"].get<bool>();
    AppController::NumOfCoins = s["coins"].get<int>();
    AppController::numberOfPlayers = s["players"].get<int>();
    AppController::playersLeft = s["left"].get<int>();
    AppController::DiceRandomNumber = s["dice"][0].get<int>();
    AppController::DiceRandomNUmber2 = s["dice"][1].get<int>();
    AppController::sameDiceNumbers = s["same"].get<bool>();
    AppController::isDiceReadyToRoll = s["ready"].get<bool>();
    AppController::IsGameOver = false;
    AppController::isReachedHome = AppController::isCoinKilled = false;
    Coin::CurrentTurn = static_cast<PawnType>(s["turn"].get<int>());
}

void applyPawn(Coin& pawn, const Json& p, const ViewController::Pawns& colourPawns, PlayerState seat) {
    pawn.CurrentTilePosition = p["cell"].get<int>();
    pawn.TempCurrentTile = p["temp"].get<int>();
    pawn.isOnFinalPath = p["home"].get<bool>();
    pawn.TakeInput = p["marks"][0].get<bool>();
    pawn.TakeInput2 = p["marks"][1].get<bool>();
    pawn.isPathBlocker = p["blocker"].get<bool>();
    pawn.blockedPathIndex = p["slot"].get<int>();
    const int partner = p["partner"].get<int>();
    pawn.otherPathBlocker = partner >= 0 ? colourPawns[static_cast<std::size_t>(partner)] : nullptr;
    pawn.CanMove = false;
    pawn.stepProgress = 0;
    pawn.homePathRemainder = pawn.shiftPathDifference = 0;
    pawn.isWrapPending = false;
    pawn.MarksChanged(); // a marked pawn takes part in the Update pass again
    if (pawn.CurrentTilePosition >= 1) pawn.FindCurrentTile();
    const platform::Vec3 at = pawn.gameObject().position();
    pawn.gameObject().setPosition({p["at"][0].get<float>(), p["at"][1].get<float>(), at.z});
    if (auto* target = pawn.gameObject().get<platform::TapTarget>())
        target->setEnabled(seat == PlayerState::User && pawn.CurrentTilePosition != pawn.FinalPosition);
}

/// The caption and the narration say what the continued match waits for: a roll (another one after
/// doubles when the last roll still shows), or a pawn of the colour on turn.
void tellWhereItStands(PawnType turn, bool roll, bool rolledBefore, const ViewController::Pawns& pawns) {
    const std::string colour(colourName(turn));
    if (roll) return MatchEvents::retell({{"e", rolledBefore ? "again" : "turn"}, {"colour", colour}});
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

void applyBoard(GameManager& manager, const Json& s) {
    ViewController& registry = ViewController::Find();
    const PawnType turn = Coin::CurrentTurn;
    AppController::NumOfCoins = s["coins"].get<int>();
    for (std::size_t i = 0; i < 4; ++i) {
        const PawnType colour = kPlayOrder[i];
        const ViewController::Pawns& pawns = registry.CoinsOf(colour);
        for (std::size_t p = 0; p < pawns.size(); ++p)
            applyPawn(*pawns[p]->get<Coin>(), s["pawns"][i][p], pawns, AppController::SeatOf(colour));
        const bool seated = AppController::SeatOf(colour) != PlayerState::None;
        if (seated && AppController::clearedFlag(colour)) pawns[0]->get<Coin>()->AnnouncementOf(colour).SetActive(true);
        manager.GlowOf(colour)->SetActive(colour == turn);
        manager.DiceOf(colour)->SetActive(colour == turn);
        if (AppController::SeatOf(colour) != PlayerState::User)
            if (auto* target = manager.DiceOf(colour)->get<platform::TapTarget>()) target->setEnabled(false);
    }
    manager.blockedIndexes = s["blocked"].get<std::vector<int>>();
    manager.redHumanTurns = s["humanTurns"][0].get<int>();
    manager.blueHumanTurns = s["humanTurns"][1].get<int>();
    manager.yellowHumanTurns = s["humanTurns"][2].get<int>();
    manager.greenHumanTurns = s["humanTurns"][3].get<int>();
    for (std::size_t i = 0; i < 4; ++i) manager.HasKilled(kPlayOrder[i]) = s["killed"][i].get<bool>();
    platform::random().setState({s["random"][0].get<std::uint64_t>(), s["random"][1].get<std::uint64_t>(),
                                 s["random"][2].get<std::uint64_t>(), s["random"][3].get<std::uint64_t>()});

    platform::SceneObject& diceObject = *manager.DiceOf(turn);
    DiceAnimController& dice = *diceObject.get<DiceAnimController>();
    dice.firstFaceIndex = s["faces"][0].get<int>();
    dice.secondFaceIndex = s["faces"][1].get<int>();
    dice.hasClicked = s["shown"].get<bool>();
    const bool computer = AppController::SeatOf(turn) == PlayerState::Cpu;
    ViewController::Pawns& pawns = registry.CoinsOf(turn);

    tellWhereItStands(turn, s["rest"].get_ref<const std::string&>() == "roll", dice.hasClicked, pawns);

    // Carry on with what the match was waiting for.
    if (s["rest"].get_ref<const std::string&>() == "roll") {
        if (computer) {
            platform::engine().SendMessage(diceObject, "HandleChilds");
            diceObject.get<platform::Animator>()->SetTrigger("new");
        } else {
            dice.DiceInputClickEvent();
        }
        return;
    }
    const int chooser = s["chooser"].get<int>();
    if (chooser >= 0) {
        pawns[static_cast<std::size_t>(chooser)]->get<Coin>()->ShowChooser(true);
        return;
    }
    for (int i = 0; i < AppController::NumOfCoins; ++i) {
        const Coin& pawn = *pawns[static_cast<std::size_t>(i)]->get<Coin>();
        if (pawn.TakeInput || pawn.TakeInput2) platform::engine().SendMessage(pawn.gameObject(), "CoinClick");
    }
}

} // namespace

void install(std::unique_ptr<platform::PreferenceStorage> storage) {
    store().keeper.install(std::move(storage));
    store().pending.reset();
}

void save(Rest rest, int chooserPawn) {
    Store& s = store();
    if (!s.keeper.installed() || AppController::IsGameOver || !hasPersonSeat()) return;
    ++s.saves;
    s.keeper.write(std::string(kHeaderLine) + snapshot(rest, chooserPawn).dump() + '\n');
}

void forget() { store().keeper.forget(); }

long long saveCount() { return store().saves; }

bool available() { return load().has_value(); }

bool prepareResume() {
    std::optional<Json> match = load();
    if (!match) return false;
    applyProcessState(*match);
    store().pending = std::move(match);
    return true;
}

bool resumePending() { return store().pending.has_value(); }

void clearPending() { store().pending.reset(); }

void resumeNow(GameManager& manager) {
    const Json match = std::move(*store().pending);
    store().pending.reset();
    applyBoard(manager, match);
}

} // namespace saved_match
