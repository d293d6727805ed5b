/*
 * Replays a match's event stream against a second, independent model of the rules and keeps the
 * first disagreement as text. Events must arrive in match order, because each one is judged
 * against state left by earlier ones: the turn, the blockade slots, the cells of the last dispatch
 * and the colours that have captured. A dispatch refreshes the cells, a choose or enter works out
 * from them where the walk must end, and the following stop is compared with that.
 */
#include "support/rule_check.hpp"

#include <algorithm>

#include "board/board_layout.hpp"
#include "core/player_state.hpp"

namespace {

const board::Track& trackNamed(const std::string& colour) {
    // A colour name that matches none falls through to the Red track.
    for (PawnType c : kPlayOrder)
        if (colourName(c) == colour) return board::trackOf(c);
    return board::trackOf(PawnType::Red);
}

bool onTrack(int cell) { return cell >= 1 && cell <= board::kTrackCells; }

} // namespace

RuleCheck::RuleCheck(const HouseRules& rules, int pawns, const SeatList& seats)
    : rules_(rules), pawns_(pawns), seats_(seats), table_(board::kBlockadeSlots, 0) {}

void RuleCheck::fail(const std::string& what, const MatchEvent& event) {
    // Later faults are dropped, since they may only follow from the first. The event number counts
    // from 1.
    if (fault_.empty()) fault_ = what + " (event " + std::to_string(count_) + ": " + event.dump() + ")";
}

std::optional<int> RuleCheck::landing(const std::string& colour, int cell, int cells, std::string& why) const {
    const board::Track& track = trackNamed(colour);
    // With captures first, a colour that has none walks past its turn-in and goes round the track
    // again.
    const bool mayTurnIn = !rules_[house_rules::CaptureBeforeHome] || captured_.count(colour);
    for (int step = 0; step < cells; ++step) {
        // Tested before each step, so ending exactly on the goal is legal: from two cells short, a
        // move of 2 lands and a move of 3 fails.
        if (cell == track.FinalPosition) {
            why = "a move runs past the goal";
            return std::nullopt;
        }
        // Cells above kTrackCells are the home path and simply count up. The turn-in is tested
        // before the wrap from kTrackCells to 1, so it wins if both fall on one cell.
        if (cell > board::kTrackCells) ++cell;
        else if (cell == track.LastIndexBeforeFinalPath && mayTurnIn) cell = track.HomeStartIndex;
        else cell = cell == board::kTrackCells ? 1 : cell + 1;
        // The landing cell counts as well as those passed over. Empty slots hold 0, which onTrack
        // rules out.
        if (onTrack(cell) && std::find(table_.begin(), table_.end(), cell) != table_.end()) {
            why = "a move crosses the blockade on " + std::to_string(cell);
            return std::nullopt;
        }
    }
    return cell;
}

void RuleCheck::checkTable(const MatchEvent& dispatch) {
    const std::vector<int> before = dispatch["blocked"].get<std::vector<int>>();
    // Compared slot by slot, so the same cells in other slots are a fault too.
    if (table_ != before) fail("the blockade table changed without an event", dispatch);
    for (const int cell : before) {
        // Empty slots are skipped, or two of them would count as a duplicate.
        if (cell < 1) continue;
        if (std::count(before.begin(), before.end(), cell) > 1) fail("two slots hold one cell", dispatch);
        bool held = false;
        // The pair must be in one colour's row; single pawns of two colours do not hold a
        // blockade.
        for (const auto& [colour, row] : dispatch["cells"].items())
            held = held || std::count(row.begin(), row.end(), cell) >= 2;
        if (!held) fail("cell " + std::to_string(cell) + " stays blocked after its pawns left", dispatch);
    }
    // Two pawns of a colour standing together block, until one of them leaves.
    for (const auto& [colour, row] : dispatch["cells"].items())
        for (const MatchEvent& cell : row)
            if (cell >= 1 && std::count(row.begin(), row.end(), cell) >= 2 &&
                std::find(before.begin(), before.end(), cell.get<int>()) == before.end())
                fail(colour + "'s pair on " + cell.dump() + " blocks nothing", dispatch);
}

void RuleCheck::operator()(const MatchEvent& event) {
    ++count_;
    const std::string& kind = event["e"].get_ref<const std::string&>();
    if (kind == "turn") {
        turn_ = event["colour"];
        doubles_ = false;
    } else if (kind == "again") {
        if (!rules_[house_rules::DoublesAgain]) fail("an extra roll with the doubles rule off", event);
        if (!doubles_) fail("an extra roll without doubles", event);
        // The extra roll uses up the doubles, so another needs a new pair dispatched.
        doubles_ = false;
    } else if (kind == "bonus") {
        // Any value other than kCaptureBonus is judged by the home bonus switch.
        const bool allowed = event["value"] == house_rules::kCaptureBonus ? rules_[house_rules::CaptureBonus]
                                                                          : rules_[house_rules::HomeBonus];
        if (!allowed) fail("a bonus whose switch is off", event);
    } else if (kind == "blockade") {
        table_.at(event["slot"].get<std::size_t>()) = event["cell"];
    } else if (kind == "unblock") {
        table_.at(event["slot"].get<std::size_t>()) = 0;
    } else if (kind == "dispatch") {
        // Two equal values dispatched together are doubles, two pending bonuses included.
        doubles_ = doubles_ || event["d1"] == event["d2"];
        checkTable(event);
        cells_ = event["cells"];
    } else if (kind == "finish") {
        finished_.push_back(event["colour"]);
    } else if (kind == "over") {
        // Over once at most one seat plays on, or no person does.
        int playing = 0;
        bool personPlaying = false;
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            const std::string colour(colourName(kPlayOrder[i]));
            if (seats_[i] == PlayerState::None || std::count(finished_.begin(), finished_.end(), colour)) continue;
            ++playing;
            personPlaying = personPlaying || seats_[i] == PlayerState::User;
        }
        if (playing > 1 && personPlaying) fail("the match is over while people still play", event);
    } else if (kind == "capture") {
        // The capture is credited to the colour of the last turn event.
        captured_[turn_] = true;
    } else if (kind == "choose" || kind == "enter") {
        const std::string& colour = event["colour"].get_ref<const std::string&>();
        const int pawn = event["pawn"];
        if (pawn >= pawns_) fail("a pawn beyond the pawn count plays", event);
        walker_ = std::pair{colour, pawn};
        if (kind == "enter") {
            // Entering has no path to walk, so landing and its blockade test are not used.
            expectedStop_ = trackNamed(colour).StartPosition;
            return;
        }
        std::string why;
        // The start cell comes from the last dispatch; a stop does not update it.
        const std::optional<int> end =
            landing(colour, cells_[colour][static_cast<std::size_t>(pawn)], event["value"], why);
        if (!end) fail(why, event);
        expectedStop_ = end.value_or(0);
    } else if (kind == "stop") {
        const std::string& colour = event["colour"].get_ref<const std::string&>();
        const int cell = event["cell"];
        if (!walker_ || walker_->first != colour || walker_->second != event["pawn"])
            fail("a stop nobody chose", event);
        else if (cell != expectedStop_) fail("a walk stops off the end of its path", event);
        // Cleared even after a fault, so a second stop needs its own choose or enter.
        walker_.reset();
        ++walks_;
        if (rules_[house_rules::CaptureBeforeHome] && cell > board::kTrackCells && !captured_.count(colour))
            fail("a pawn goes home before its colour has captured", event);
    }
}
