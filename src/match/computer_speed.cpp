/*
 * Turns the stored speed choice into a divisor for the timing of a turn. `factor` and `instant`
 * look first at whose turn it is, so a person gets 1 and false whatever is stored, and `delay`
 * rests on `factor`. The choice is cached in `chosen` and read again once the preferences' change
 * count moves.
 */
#include "match/computer_speed.hpp"

#include <cstdint>
#include <optional>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "platform/services/preferences.hpp"

namespace computer_speed {
namespace {

constexpr float kFast = 3;
// Far above any delay of a turn in frames: every wait ends in the next frame.
constexpr float kInstant = 1000;

bool computerOnTurn() { return AppController::seatOf(Coin::CurrentTurn) == PlayerState::Cpu; }

} // namespace

ComputerSpeed chosen() {
    // Asked every frame, so the preference is read again only after the preferences change.
    static std::optional<std::uint64_t> seen;
    static ComputerSpeed speed = ComputerSpeed::Normal;
    const platform::Preferences& preferences = platform::preferences();
    // An empty `seen` equals no count, so the first call goes on to read the preference.
    if (seen == platform::Preferences::changes()) return speed;
    seen = platform::Preferences::changes();
    const int value = preferences.GetInt(kPreferenceKey, 0);
    speed = fromValue(value);
    return speed;
}

ComputerSpeed fromValue(int value) {
    return value == 1 ? ComputerSpeed::Fast : value == 2 ? ComputerSpeed::Instant : ComputerSpeed::Normal;
}

void choose(ComputerSpeed speed) { platform::preferences().SetInt(kPreferenceKey, static_cast<int>(speed)); }

std::string_view nameOf(ComputerSpeed speed) {
    switch (speed) {
    case ComputerSpeed::Fast: return "Fast";
    case ComputerSpeed::Instant: return "Instant";
    case ComputerSpeed::Normal: break;
    }
    return "Normal";
}

float factor() {
    if (!computerOnTurn()) return 1;
    switch (chosen()) {
    case ComputerSpeed::Fast: return kFast;
    case ComputerSpeed::Instant: return kInstant;
    case ComputerSpeed::Normal: break;
    }
    return 1;
}

// Half a second becomes about 0.167 at Fast and 0.0005 at Instant; the divisor is never 0.
double delay(double seconds) { return seconds / factor(); }

bool instant() { return computerOnTurn() && chosen() == ComputerSpeed::Instant; }

} // namespace computer_speed
