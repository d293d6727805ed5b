/*
 * Packs the set-up into integer preferences before a match and unpacks it on request. Remember and
 * Restore must agree on the layout: seats and levels are two-bit fields placed by play order.
 * Restore sends seats and pawn count through their controls, so the screen and the app state
 * change together, and writes look, rules and speed directly.
 */
#include "setup/same_as_last_time.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "core/house_rules.hpp"
#include "core/utility.hpp"
#include "match/computer_speed.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/preferences.hpp"
#include "setup/number_of_coins.hpp"
#include "setup/user_selection.hpp"

namespace {

// The key strings are the stored format: changing one cuts the link to set-ups already kept.
constexpr std::string_view kSeatsKey = "LastSeats";
constexpr std::string_view kPawnsKey = "LastPawns";
constexpr std::string_view kLookKey = "LastLook";
/// Each rule is kept under this prefix and its flag.
constexpr std::string_view kRulePrefix = "LastRule";
/// Earlier builds kept the rules as one bit field.
constexpr std::string_view kOldRulesKey = "LastRules";
constexpr std::string_view kSpeedKey = "LastSpeed";
constexpr std::string_view kLevelsKey = "LastLevels";

/// A seat as one of four values, two bits each in the play order: computer, person, person with the
/// female icon, empty.
enum SeatCode : int { Computer = 0, Person = 1, PersonFemale = 2, Empty = 3 };
/// The computer levels, two bits each in the play order, of a set-up kept before there were levels.
constexpr int kEveryComputerNormal = 0b01010101;

SeatCode codeOf(PawnType colour) {
    switch (UserSelection::seatOf(colour)) {
    case PlayerState::Cpu: return Computer;
    case PlayerState::None: return Empty;
    case PlayerState::User: break;
    }
    // The icon's path is what tells the two kinds of person apart; any path but the female icon's
    // counts as Person.
    return UserSelection::iconOf(colour).path == art::sprite::kIconFemale ? PersonFemale : Person;
}

// Reads field `index` of a value split into fields `bits` wide. For bitAt(0b1101, 1, 2) the shift
// by 2 leaves 0b11 and the mask 0b11 keeps it, giving 3.
int bitAt(int value, std::size_t index, int bits) {
    return (value >> (index * static_cast<std::size_t>(bits))) & ((1 << bits) - 1);
}

std::string ruleKey(const house_rules::Rule& rule) { return std::string(kRulePrefix) + std::string(rule.flag); }

/// The rule as the last set-up kept it: by its name, or else in the bit field of earlier builds.
bool keptRule(const platform::Preferences& prefs, std::size_t index) {
    const house_rules::Rule& rule = house_rules::kRules[index];
    // Testing for the key, not the value, keeps a rule stored as off from falling through to the
    // old field.
    if (prefs.HasKey(ruleKey(rule))) return prefs.GetInt(ruleKey(rule)) != 0;
    const auto& old = house_rules::kOldOrder;
    // The old field has its own bit order, so the rule's position in `kOldOrder` is its bit
    // number, not `index`.
    const auto bit = static_cast<std::size_t>(std::find(old.begin(), old.end(), index) - old.begin());
    return bitAt(prefs.GetInt(kOldRulesKey), bit, 1) != 0;
}

} // namespace

namespace last_setup {

void Remember() {
    platform::Preferences& prefs = platform::preferences();
    int seats = 0;
    int levels = 0;
    for (std::size_t i = 0; i < kPlayOrder.size(); ++i) {
        // Seat i takes bits 2i and 2i + 1. Computer, Person, PersonFemale, Empty in play order
        // give 0 + 4 + 32 + 192 = 228.
        seats |= codeOf(kPlayOrder[i]) << (2 * i);
        // A level is kept for people and empty seats too, and must stay within 0 to 3 or it would
        // spill into the next seat's bits.
        levels |= static_cast<int>(AppController::LevelOf(kPlayOrder[i])) << (2 * i);
    }
    prefs.SetInt(kSeatsKey, seats);
    prefs.SetInt(kLevelsKey, levels);
    prefs.SetInt(kPawnsKey, AppController::NumOfCoins);
    prefs.SetInt(kLookKey, AppController::IsLook2 ? 1 : 0);
    for (const house_rules::Rule& rule : house_rules::kRules) prefs.SetInt(ruleKey(rule), house_rules::inForce(rule));
    prefs.SetInt(kSpeedKey, static_cast<int>(computer_speed::chosen()));
}

// The seats key stands for the whole set-up, so Remember must go on writing it.
bool Available() { return platform::preferences().HasKey(kSeatsKey); }

} // namespace last_setup

void SameAsLastTime::Start() {
    tapTarget_ = gameObject().get<platform::TapTarget>();
    gameObject().SetActive(last_setup::Available());
}

void SameAsLastTime::Update() {
    if (!Utility::isClicked_2D(tapTarget_) || AppController::_isDialogue) return;
    Apply();
}

void SameAsLastTime::Apply() {
    // The seats must be back before the line-up opens, because its indicators read them as they
    // are enabled.
    Restore();
    playBttn->SetActive(true);
    lineUp->SetActive(true);
}

void SameAsLastTime::Restore() {
    const platform::Preferences& prefs = platform::preferences();
    const int seats = prefs.GetInt(kSeatsKey);
    const int levels = prefs.GetInt(kLevelsKey, kEveryComputerNormal);
    for (platform::SceneObject* object : platform::engine().allObjects()) {
        if (auto* seat = object->get<UserSelection>()) {
            for (std::size_t i = 0; i < kPlayOrder.size(); ++i) {
                if (!seat->isFor(kPlayOrder[i])) continue;
                const int code = bitAt(seats, i, 2);
                // Person and PersonFemale both become User; the icon travels separately as the
                // second argument of ShowSeat.
                const PlayerState state = code == Computer ? PlayerState::Cpu
                                          : code == Empty  ? PlayerState::None
                                                           : PlayerState::User;
                // A stored number that is no level falls back to Normal.
                const CpuLevel level = levelFromNumber(bitAt(levels, i, 2)).value_or(CpuLevel::Normal);
                seat->ShowSeat(state, code == PersonFemale, level);
            }
        }
        // Only the option with the kept number is chosen, and its own lists clear the other marks.
        // If no option matches, the pawn count stays as it was.
        if (auto* option = object->get<NumberOfCoins>(); option && option->number == prefs.GetInt(kPawnsKey, 4))
            option->Choose();
    }
    AppController::IsLook2 = prefs.GetInt(kLookKey) != 0;
    // `inForce` gives a reference to the live rule, so this assignment puts the kept value into
    // force.
    for (std::size_t i = 0; i < house_rules::kRules.size(); ++i)
        house_rules::inForce(house_rules::kRules[i]) = keptRule(prefs, i);
    computer_speed::choose(computer_speed::fromValue(prefs.GetInt(kSpeedKey)));
}
