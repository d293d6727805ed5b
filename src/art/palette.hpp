#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The game's colours, packed 0xAARRGGBB. The low 24 bits are the plain RGB hex, so
/// `platform::Color::rgb(art::palette::kRed)` gives the same colour as a tint.
namespace art::palette {

inline constexpr std::uint32_t kRed = 0xFFE53935;
inline constexpr std::uint32_t kBlue = 0xFF1E88E5;
inline constexpr std::uint32_t kYellow = 0xFFFDD835;
inline constexpr std::uint32_t kGreen = 0xFF43A047;

/// The four seat colours in turn order: Red, Blue, Yellow, Green. Sprite arrays use the same order.
inline constexpr std::array<std::uint32_t, 4> kSeatColours{kRed, kBlue, kYellow, kGreen};

/// The seat colours' names in the same order.
inline constexpr std::array<std::string_view, 4> kSeatNames{"Red", "Blue", "Yellow", "Green"};

inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kDeepRed = 0xFFC62828;   // quit plates: white text on it reads at 5.6 : 1
inline constexpr std::uint32_t kInk = 0xFF263238;       // outlines, pips and dark text
inline constexpr std::uint32_t kPaper = 0xFFFAFAFA;     // panels and light cells
inline constexpr std::uint32_t kSlate = 0xFF455A64;     // borders on light surfaces
inline constexpr std::uint32_t kAmber = 0xFFFFA000;     // warnings
inline constexpr std::uint32_t kSwitchOff = 0xFF9E9E9E; // a switch that is off
/// The two dice on a pawn's chooser, and the cells they would take it to: unlike any seat colour.
inline constexpr std::uint32_t kDieOne = 0xFF6A1B9A; // purple
inline constexpr std::uint32_t kDieTwo = 0xFF00838F; // teal

} // namespace art::palette
