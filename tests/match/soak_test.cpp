#include <string>
#include <vector>

#include "app/human_tapper.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "match/game_manager.hpp"
#include "platform/services/random.hpp"
#include "scenes/scene_list.hpp"
#include "support/board_fixture.hpp"
#include "support/rule_check.hpp"

namespace {

constexpr int kMatches = 500;
// The matches are split into shards, which the test runner can play side by side.
constexpr int kShards = 25;
// The longest match between humans seen lasts under half an hour of game time; past this it has stalled.
constexpr double kStallSeconds = 4 * 3600;

/// Every way to seat a match: each colour a human, the computer or nobody, with at least one human and
/// at least two seats taken.
std::vector<Seats> everySeating() {
    std::vector<Seats> seatings;
    for (int code = 0; code < 81; ++code) {
        Seats seats;
        int rest = code, humans = 0, occupied = 0;
        for (PlayerState& seat : seats) {
            seat = static_cast<PlayerState>(rest % 3);
            rest /= 3;
            humans += seat == PlayerState::User;
            occupied += seat != PlayerState::None;
        }
        if (humans >= 1 && occupied >= 2) seatings.push_back(seats);
    }
    return seatings;
}

/// The house rules and pawn counts the matches are played with. Pairs of matches step through the seatings
/// and the setups together; as their counts share no factor, each seating meets several setups.
struct MatchSetup {
    const char* name;
    const char* rules;
    int pawns;
};

const MatchSetup kSetups[] = {
    {"defaults", "", 4},
    {"captures-first", "capture-before-home=on", 4},
    {"no-bonuses", "capture-bonus=off,home-bonus=off,doubles-again=off", 2},
    {"all-switched",
     "sum-of-five=off,doubles-again=off,capture-before-home=on,capture-bonus=off,safe-cells=off,home-bonus=off", 1},
    {"three-pawns", "sum-of-five=off", 3},
};

std::string describe(const Seats& seats) {
    std::string text;
    for (PlayerState seat : seats) text += seat == PlayerState::User ? 'U' : seat == PlayerState::Cpu ? 'C' : '-';
    return text;
}

/// Follows the chain of every roll in the match events: a dispatch that marks pawns is answered by one
/// choice, a choice ends in a stop, and a dispatch that marks nothing is followed by a turn change.
class ChainCheck {
public:
    void operator()(const MatchEvent& event) {
        const std::string& kind = event["e"].get_ref<const std::string&>();
        if (kind == "dispatch") {
            expect(waiting_ == Waiting::Nothing, kind);
            waiting_ = anyMark(event) ? Waiting::Choice : Waiting::Pass;
        } else if (kind == "choose" || kind == "enter") {
            expect(waiting_ == Waiting::Choice, kind);
            waiting_ = Waiting::Stop;
        } else if (kind == "stop") {
            expect(waiting_ == Waiting::Stop, kind);
            waiting_ = Waiting::Nothing;
        } else if (kind == "turn") {
            expect(waiting_ == Waiting::Nothing || waiting_ == Waiting::Pass, kind);
            waiting_ = Waiting::Nothing;
        } else if (kind == "roll" || kind == "again") {
            expect(waiting_ == Waiting::Nothing, kind);
        }
    }

    /// After the match: nothing may wait but the pass that the ended match never makes.
    bool settled() const { return waiting_ == Waiting::Nothing || waiting_ == Waiting::Pass; }
    const std::string& fault() const { return fault_; }

private:
    enum class Waiting { Nothing, Choice, Stop, Pass };

    static bool anyMark(const MatchEvent& dispatch) {
        for (const auto& marks : dispatch["marks"])
            if (marks[0].get<bool>() || marks[1].get<bool>()) return true;
        return false;
    }
    void expect(bool holds, const std::string& kind) {
        if (!holds && fault_.empty()) fault_ = "\"" + kind + "\" out of turn (event " + std::to_string(count_) + ")";
        ++count_;
    }

    Waiting waiting_ = Waiting::Nothing;
    std::string fault_;
    int count_ = 0;
};

/// Plays one seeded match with a tapper for the human seats; returns what went wrong, or nothing. The
/// match starts as the seat screen starts one, or, with `again`, from the "Again" control of the end of
/// the match before it in the same process, with the same seats and rules.
std::string playMatch(Harness& h, std::uint64_t seed, const Seats& seats, const MatchSetup& setup, bool again) {
    std::string error;
    const HouseRules rules = setup.rules[0] ? *parseRuleList(setup.rules, error) : HouseRules{};
    ChainCheck chain;
    RuleCheck outcome(rules, setup.pawns, seats);
    MatchEvents::setListener([&](const MatchEvent& event) {
        chain(event);
        outcome(event);
    });
    platform::random().seed(seed);
    if (again) {
        const std::uint64_t ended = h.object("GameManager").id();
        h.tap("BtnRestartGameOver");
        if (h.object("GameManager").id() == ended) return "\"Again\" started no match";
    } else {
        applySeats(seats);
        applyRules(rules);
        AppController::NumOfCoins = setup.pawns;
        h.load(scenes::Board);
    }
    HumanTapper tapper;
    const bool over = h.runUntil(
        [&] {
            tapper.Update();
            return AppController::IsGameOver && h.shown("GameOverDialogue");
        },
        kStallSeconds);
    h.runFor(5);
    MatchEvents::setListener(nullptr);

    if (!over) return "no end of match";
    if (!chain.fault().empty()) return chain.fault();
    if (!chain.settled()) return "a roll was left unplayed";
    if (!outcome.fault().empty()) return outcome.fault();
    if (outcome.walksChecked() == 0) return "no walk was checked";
    GameManager& manager = GameManager::Find();
    if (h.engine().IsInvoking(manager)) return "the match controller still has calls pending";
    for (PawnType colour : kPlayOrder)
        for (platform::SceneObject* pawn : ViewController::Find().CoinsOf(colour)) {
            const Coin& coin = *pawn->get<Coin>();
            if (coin.TakeInput || coin.TakeInput2) return "a pawn is still offered a die";
            if (coin.CanMove) return "a pawn is still walking";
        }
    return {};
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, EveryMatchOfMixedSeatsAndHouseRulesKeepsTheRulesAndEnds) {
    const std::vector<Seats> seatings = everySeating();
    std::vector<std::string> failures;
    constexpr int kPerShard = kMatches / kShards;
    Harness h; // one process for the shard's matches
    for (int k = 0; k < kPerShard; ++k) {
        const int match = GetParam() * kPerShard + k;
        const std::uint64_t seed = static_cast<std::uint64_t>(match) + 1;
        // Matches come in pairs: the second is the first's "Again".
        const std::size_t pair = static_cast<std::size_t>(match / 2);
        const Seats& seats = seatings[pair % seatings.size()];
        const MatchSetup& setup = kSetups[pair % std::size(kSetups)];
        const bool again = match % 2 == 1 && h.shown("GameOverDialogue");
        const std::string fault = playMatch(h, seed, seats, setup, again);
        if (!fault.empty())
            failures.push_back("seed " + std::to_string(seed) + " seats " + describe(seats) + " " + setup.name +
                               (again ? " again" : "") + ": " + fault);
    }
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

} // namespace
