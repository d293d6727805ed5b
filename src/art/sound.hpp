#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/media.hpp"

/// Names of the synthesised clips.
namespace art::sound {

inline constexpr std::string_view kDiceRoll = "Sound/DiceRoll";
inline constexpr std::string_view kStep = "Sound/Step";
inline constexpr std::string_view kCapture = "Sound/Capture";
inline constexpr std::string_view kHome = "Sound/Home";
inline constexpr std::string_view kPop = "Sound/Pop";
inline constexpr std::string_view kClick = "Sound/Click";
inline constexpr std::string_view kMusicBackground = "Music/Background";

} // namespace art::sound

namespace art {

using platform::SoundClip;

/// Every clip name `synthesise` knows, in a fixed order.
const std::vector<std::string_view>& soundNames();
/// Makes the named clip; the same name always gives the same samples. An unknown name gives an empty clip.
SoundClip synthesise(std::string_view name);

} // namespace art
