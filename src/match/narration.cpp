#include "match/narration.hpp"

#include <array>
#include <utility>

#include "board/coin.hpp"
#include "core/app_controller.hpp"

namespace {

/// What a sentence says and its wording; {colour}, {mover}, {pawn}, {cell}, {d1}, {d2} and {value} are
/// filled in from the event.
enum class Says {
    PersonsTurn,
    ComputersTurn,
    Roll,
    NoMove,
    NoMoveWithOneDie,
    PickAPawn,
    Entry,
    Move,
    Capture,
    Blockade,
    Unblock,
    Bonus,
    Again,
    Finish,
    Over
};

constexpr std::array<std::pair<Says, std::string_view>, 15> kSentences{{
    {Says::PersonsTurn, "{colour}: your turn, tap the dice"},
    {Says::ComputersTurn, "{colour}'s turn"},
    {Says::Roll, "{colour} rolled {d1} and {d2}"},
    {Says::NoMove, "No move with {d1} and {d2}"},
    {Says::NoMoveWithOneDie, "No move with {value}"},
    {Says::PickAPawn, "{colour}: pick a pawn to move"},
    {Says::Entry, "{colour} brings pawn {pawn} out"},
    {Says::Move, "{colour} pawn {pawn} to cell {cell}"},
    {Says::Capture, "{mover} captured {colour}'s pawn!"},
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
    if (name == "mover") return std::string(colourName(Coin::CurrentTurn));
    const auto it = event.find(name);
    if (it == event.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // Pawns are counted from 1 for players.
    if (name == "pawn") return std::to_string(it->get<int>() + 1);
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return it->dump();
}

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

bool personSeated(const MatchEvent& event) {
    const std::string& named = event["colour"].get_ref<const std::string&>();
    for (PawnType colour : kPlayOrder)
        if (named == colourName(colour)) return AppController::SeatOf(colour) == PlayerState::User;
    return false;
}

bool anyMarked(const MatchEvent& dispatch) {
    for (const auto& marks : dispatch["marks"])
        if (marks[0].get<bool>() || marks[1].get<bool>()) return true;
    return false;
}

} // namespace

std::optional<std::string> Narrator::SentenceFor(const PendingEvent& pending) {
    const std::string_view kind = pending.kind();
    // What the last move still sets off after the end (a bonus nobody plays) is not news.
    if (over_) return std::nullopt;
    if (kind != "stop") entered_.reset();
    // Only the events spoken of are built.
    if (kind == "turn") {
        const MatchEvent& event = pending.build();
        return fill(personSeated(event) ? Says::PersonsTurn : Says::ComputersTurn, event);
    }
    if (kind == "roll") return fill(Says::Roll, pending.build());
    if (kind == "dispatch") {
        const MatchEvent& event = pending.build();
        if (anyMarked(event)) return personSeated(event) ? std::optional(fill(Says::PickAPawn, event)) : std::nullopt;
        const int d1 = event["d1"].get<int>(), d2 = event["d2"].get<int>();
        if (d1 == 0 || d2 == 0) return fill(Says::NoMoveWithOneDie, event, {{"value", d1 + d2}});
        return fill(Says::NoMove, event);
    }
    if (kind == "enter") {
        const MatchEvent& event = pending.build();
        entered_ = {event["colour"].get<std::string>(), event["pawn"].get<int>()};
        return fill(Says::Entry, event);
    }
    if (kind == "stop") {
        const MatchEvent& event = pending.build();
        const bool entry = entered_ && entered_->first == event["colour"].get_ref<const std::string&>() &&
                           entered_->second == event["pawn"].get<int>();
        entered_.reset();
        return entry ? std::nullopt : std::optional(fill(Says::Move, event));
    }
    if (kind == "capture") return fill(Says::Capture, pending.build());
    if (kind == "blockade") return fill(Says::Blockade, pending.build());
    if (kind == "unblock") return fill(Says::Unblock, pending.build());
    if (kind == "bonus") return fill(Says::Bonus, pending.build());
    if (kind == "again") return fill(Says::Again, pending.build());
    if (kind == "finish") return fill(Says::Finish, pending.build());
    if (kind == "over") {
        over_ = true;
        return fill(Says::Over, pending.build());
    }
    return std::nullopt;
}
