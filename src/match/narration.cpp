/*
 * Turns match events into English sentences and decides which of them linger.
 * Narrator::SentencesFor picks a wording by the kind of event, and fill puts the event's values
 * into it. Some sentences depend on earlier events, so the narrator keeps state between calls: the
 * cells at the last dispatch, the pawn that has just come out, the colours that have finished, and
 * news held back for a person at Instant speed. Events must therefore arrive in the order of play,
 * and after "over" nothing more is said.
 */
#include "match/narration.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "board/board_layout.hpp"
#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "match/computer_speed.hpp"
#include "match/placings.hpp"

namespace {

/// What a sentence says and its wording; {colour}, {mover}, {pawn}, {cell}, {d1}, {d2}, {value},
/// {left} and {togo} are filled in from the event.
enum class Says {
    PersonsTurn,
    ComputersTurn,
    Roll,
    NoMove,
    NoMoveWithOneDie,
    WhatIsLeft,
    BringOut,
    Entry,
    Move,
    MoveToSafeCell,
    EntersHomeColumn,
    UpHomeColumn,
    ReachesHome,
    Capture,
    CapturedYours,
    CapturedOn,
    Blockade,
    Unblock,
    Bonus,
    Again,
    Finish,
    Over
};

// One entry for each value of Says, looked up by key, so the order does not matter; a value
// without an entry would come out as an empty sentence.
constexpr std::array<std::pair<Says, std::string_view>, 22> kSentences{{
    {Says::PersonsTurn, "{colour}: your turn, tap the dice"},
    {Says::ComputersTurn, "{colour}'s turn"},
    {Says::Roll, "{colour} rolled {d1} and {d2}"},
    {Says::NoMove, "No move with {d1} and {d2}"},
    {Says::NoMoveWithOneDie, "No move with {value}"},
    {Says::WhatIsLeft, "{colour}: move {left}"},
    {Says::BringOut, "{colour}: bring a pawn out"},
    {Says::Entry, "{colour} brings pawn {pawn} out"},
    {Says::Move, "{colour} pawn {pawn} to cell {cell}"},
    {Says::MoveToSafeCell, "{colour} pawn {pawn} to cell {cell}, on a safe cell"},
    {Says::EntersHomeColumn, "{colour} pawn {pawn} enters its home column, {togo} to go"},
    {Says::UpHomeColumn, "{colour} pawn {pawn} in its home column, {togo} to go"},
    {Says::ReachesHome, "{colour} pawn {pawn} reaches home"},
    {Says::Capture, "{mover} captured {colour}'s pawn!"},
    {Says::CapturedYours, "{mover} captured your pawn on {cell}"},
    {Says::CapturedOn, "{mover} captured {colour}'s pawn on {cell}"},
    {Says::Blockade, "{colour} blocks cell {cell}"},
    {Says::Unblock, "{colour} opens a blockade"},
    {Says::Bonus, "{colour} gets a bonus move of {value}"},
    {Says::Again, "Doubles: {colour} rolls again"},
    {Says::Finish, "{colour} has brought every pawn home!"},
    {Says::Over, "The match is over"},
}};

std::string_view wordingOf(Says says) {
    for (const auto& [which, text] : kSentences)
        if (which == says) return text;
    return {};
}

std::string field(const MatchEvent& event, std::string_view name) {
    // In a capture the event's colour is the captured one, so the mover is taken from the colour
    // on turn.
    if (name == "mover") return std::string(colourName(Coin::CurrentTurn));
    const auto it = event.find(name);
    // A missing field leaves its placeholder empty instead of failing.
    if (it == event.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Pawns are counted from 1 for players.
    if (name == "pawn") return std::to_string(it->get<int>() + 1);
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return it->dump();
}

// Copies the wording and replaces each {name} on the way: with Red, 3 and 5 the roll sentence
// becomes "Red rolled 3 and 5". Values in `extra` win over those of the event.
std::string fill(Says says, const MatchEvent& event, const MatchEvent& extra = {}) {
    std::string out;
    const std::string_view text = wordingOf(says);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, close - i - 1);
        out += extra.contains(name) ? field(extra, name) : field(event, name);
        i = close;
    }
    return out;
}

PawnType colourOf(const MatchEvent& event) {
    const std::string& named = event["colour"].get_ref<const std::string&>();
    for (PawnType colour : kPlayOrder)
        if (named == colourName(colour)) return colour;
    return PawnType::Green;
}

std::size_t seatOf(PawnType colour) { return static_cast<std::size_t>(board::armOf(colour)); }

bool personSeated(PawnType colour) { return AppController::seatOf(colour) == PlayerState::User; }

int personCount() { return static_cast<int>(std::count_if(kPlayOrder.begin(), kPlayOrder.end(), personSeated)); }

/// The dice values that some marked pawn may play, as "3", "3 or 20" or "4 twice"; with an entry on
/// offer, nothing: the only move is to bring a pawn out.
std::optional<std::string> whatIsLeft(const MatchEvent& dispatch) {
    bool first = false, second = false;
    const auto cells = dispatch.find("cells");
    for (std::size_t i = 0; i < dispatch["marks"].size(); ++i) {
        const auto& marks = dispatch["marks"][i];
        const bool marked = marks[0].get<bool>() || marks[1].get<bool>();
        // The marks and the colour's cells are listed in the same pawn order, so `i` names the
        // same pawn in both.
        if (marked && cells != dispatch.end() && (*cells)[dispatch["colour"].get<std::string>()][i].get<int>() < 1)
            return std::nullopt;
        first = first || marks[0].get<bool>();
        second = second || marks[1].get<bool>();
    }
    const std::string d1 = dispatch["d1"].dump(), d2 = dispatch["d2"].dump();
    // One pawn marked for a 3 and another for a 5 give "3 or 5"; if only one die is marked, that
    // one alone is named. With no mark at all this would name die 2, so the caller asks anyMarked
    // first.
    if (first && second) return d1 == d2 ? d1 + " twice" : d1 + " or " + d2;
    return first ? d1 : d2;
}

bool anyMarked(const MatchEvent& dispatch) {
    for (const auto& marks : dispatch["marks"])
        if (marks[0].get<bool>() || marks[1].get<bool>()) return true;
    return false;
}

// Places are numbered from 1 in the order finalPlacings returns them; the comma goes before every
// entry but the first.
std::string placingsLine(const std::vector<PawnType>& finished) {
    std::string line;
    const std::vector<PawnType> places = finalPlacings(finished);
    for (std::size_t i = 0; i < places.size(); ++i)
        line += (i ? ", " : "") + placeName(i + 1) + " " + std::string(colourName(places[i]));
    return line;
}

} // namespace

std::vector<Sentence> Narrator::SentencesFor(const PendingEvent& pending) {
    const std::string_view kind = pending.kind();
    // What the last move still sets off after the end (a bonus nobody plays) is not news.
    if (over_) return {};
    // An entry is remembered only until the next event, so it silences just a stop that follows it
    // directly.
    if (kind != "stop") entered_.reset();
    // The computer's turns at Instant speed pass by; what concerned a person waits for their next turn.
    const bool passing = computer_speed::instant();
    std::vector<Sentence> said;
    // At Instant speed nothing said this way lingers; sentences that must stay up even then are
    // pushed directly.
    auto say = [&](std::string text, bool important) { said.push_back({std::move(text), important && !passing}); };
    // Joins the stored news with "; " into one lingering sentence and empties the store, so it is
    // told once.
    auto tellMeanwhile = [&] {
        std::string line;
        for (const std::string& part : meanwhile_) line += (line.empty() ? "" : "; ") + part;
        meanwhile_.clear();
        if (!line.empty()) said.push_back({std::move(line), true});
    };

    // Only the events spoken of are built.
    if (kind == "turn") {
        const MatchEvent& event = pending.build();
        const bool person = personSeated(colourOf(event));
        // The stored news comes before the prompt, so the person hears what happened and then that
        // it is their turn.
        if (person) tellMeanwhile();
        say(fill(person ? Says::PersonsTurn : Says::ComputersTurn, event), true);
    } else if (kind == "roll") {
        say(fill(Says::Roll, pending.build()), false);
    } else if (kind == "dispatch") {
        const MatchEvent& event = pending.build();
        const PawnType colour = colourOf(event);
        // The cells are kept from before the walk because the stop branch takes only the landing
        // cell from its event.
        if (const auto cells = event.find("cells"); cells != event.end())
            for (std::size_t i = 0; i < 4; ++i)
                if (const auto row = cells->find(colourName(kPlayOrder[i])); row != cells->end())
                    for (std::size_t p = 0; p < 4; ++p) cellsAtDispatch_[i][p] = (*row)[p].get<int>();
        if (anyMarked(event)) {
            if (personSeated(colour)) {
                const auto left = whatIsLeft(event);
                say(left ? fill(Says::WhatIsLeft, event, {{"left", *left}}) : fill(Says::BringOut, event), false);
            }
        } else {
            // A used die is 0, so the sum is the value of the other one: 0 and 4 read "No move
            // with 4".
            const int d1 = event["d1"].get<int>(), d2 = event["d2"].get<int>();
            say(d1 == 0 || d2 == 0 ? fill(Says::NoMoveWithOneDie, event, {{"value", d1 + d2}})
                                   : fill(Says::NoMove, event),
                false);
        }
    } else if (kind == "enter") {
        const MatchEvent& event = pending.build();
        entered_ = {event["colour"].get<std::string>(), event["pawn"].get<int>()};
        say(fill(Says::Entry, event), false);
    } else if (kind == "stop") {
        const MatchEvent& event = pending.build();
        // The same pawn has just been announced as coming out; a second sentence for its stop
        // would repeat that.
        const bool entry = entered_ && entered_->first == event["colour"].get_ref<const std::string&>() &&
                           entered_->second == event["pawn"].get<int>();
        entered_.reset();
        if (!entry) {
            const board::Track& track = board::trackOf(colourOf(event));
            const int cell = event["cell"].get<int>();
            const int from = cellsAtDispatch_[seatOf(colourOf(event))][event["pawn"].get<std::size_t>() % 4];
            // The goal less the landing cell: with a goal at 67 and a stop at 62, it is 5 to go.
            const MatchEvent togo{{"togo", track.FinalPosition - cell}};
            const bool safe =
                std::find(board::kSafeCells.begin(), board::kSafeCells.end(), cell) != board::kSafeCells.end();
            // The goal is tested first, since it would also pass the test for the home column.
            if (cell >= track.FinalPosition) say(fill(Says::ReachesHome, event), false);
            else if (cell >= track.HomeStartIndex)
                say(fill(from >= track.HomeStartIndex ? Says::UpHomeColumn : Says::EntersHomeColumn, event, togo),
                    false);
            else say(fill(safe ? Says::MoveToSafeCell : Says::Move, event), false);
        }
    } else if (kind == "capture") {
        const MatchEvent& event = pending.build();
        // "Your" is clear only with one person seated; with more, the sentence names the colour
        // whose pawn was taken.
        if (passing && personSeated(colourOf(event)))
            meanwhile_.push_back(fill(personCount() == 1 ? Says::CapturedYours : Says::CapturedOn, event));
        say(fill(Says::Capture, event), true);
    } else if (kind == "blockade") {
        say(fill(Says::Blockade, pending.build()), false);
    } else if (kind == "unblock") {
        say(fill(Says::Unblock, pending.build()), false);
    } else if (kind == "bonus") {
        say(fill(Says::Bonus, pending.build()), true);
    } else if (kind == "again") {
        say(fill(Says::Again, pending.build()), true);
    } else if (kind == "finish") {
        const MatchEvent& event = pending.build();
        // Kept in order of arrival for the placings told at the end.
        finished_.push_back(colourOf(event));
        const std::string text = fill(Says::Finish, event);
        if (passing) meanwhile_.push_back(text);
        say(text, true);
    } else if (kind == "over") {
        // Set after the check at the top, so this event is still told and later ones are not.
        over_ = true;
        tellMeanwhile();
        said.push_back({fill(Says::Over, pending.build()), true});
        said.push_back({placingsLine(finished_), true});
    }
    return said;
}
