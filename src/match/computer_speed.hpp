#pragma once

#include <string_view>

/// How fast the computer plays its turns; a person's turns always keep their own pace. Only timing
/// changes: the same seed gives the same match at every speed.
enum class ComputerSpeed : int { Normal = 0, Fast = 1, Instant = 2 };

namespace computer_speed {

inline constexpr std::string_view kPreferenceKey = "ComputerSpeed";

/// The choice kept in the preferences; Normal when there is none or it is out of range.
ComputerSpeed chosen();
/// The speed a stored value stands for; Normal for any value out of range.
ComputerSpeed fromValue(int value);
void choose(ComputerSpeed speed);
std::string_view nameOf(ComputerSpeed speed);

/// How many times faster than normal the colour on turn plays: 1 for a person and at Normal speed.
float factor();
/// A delay of the colour on turn's play, shortened by `factor`.
double delay(double seconds);
/// At Instant speed the computer's moves and rolls take no visible time, though each result is drawn.
bool instant();

} // namespace computer_speed
