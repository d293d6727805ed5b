/*
 * Gives each sprite path one compile-time name, shared by the code that registers a picture and
 * the code that asks for it. The paths are plain keys, so changing a string here changes it for
 * everyone who uses the constant, while a path typed out by hand elsewhere would no longer match.
 * Families with one picture per seat, die face or frame also have an array, built from the single
 * names above it, so a loop can pick by index. The views point at string literals and stay valid
 * for the whole run.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// Paths of every sprite in the art book. Arrays of four follow the turn order Red, Blue, Yellow, Green.
namespace art::sprite {

// Board
inline constexpr std::string_view kBoardBackground = "Board/Background";
// A key of its own: no code here derives it from the name without the 2.
inline constexpr std::string_view kBoardBackground2 = "Board/Background2";
/// The centre goal: four triangles, Red at the bottom, Blue on the right, Yellow at the top, Green on the left.
inline constexpr std::string_view kBoardCentre = "Board/Centre";
inline constexpr std::string_view kBoardCentre2 = "Board/Centre2";

// Cells, one board unit each
inline constexpr std::string_view kCellTrack = "Cell/Track";
inline constexpr std::string_view kCellTrack2 = "Cell/Track2";
// The single names come before their array because its initialiser reads them at compile time.
inline constexpr std::string_view kCellHomeRed = "Cell/Home/Red";
inline constexpr std::string_view kCellHomeBlue = "Cell/Home/Blue";
inline constexpr std::string_view kCellHomeYellow = "Cell/Home/Yellow";
inline constexpr std::string_view kCellHomeGreen = "Cell/Home/Green";
// Indexed by seat: kCellHome[2] is "Cell/Home/Yellow". An initialiser with a name left out would
// still compile and leave an empty path at the end, so keep all four.
inline constexpr std::array<std::string_view, 4> kCellHome{kCellHomeRed, kCellHomeBlue, kCellHomeYellow,
                                                           kCellHomeGreen};
inline constexpr std::string_view kCellStartRed = "Cell/Start/Red";
inline constexpr std::string_view kCellStartBlue = "Cell/Start/Blue";
inline constexpr std::string_view kCellStartYellow = "Cell/Start/Yellow";
inline constexpr std::string_view kCellStartGreen = "Cell/Start/Green";
// Uses the same seat index as kCellHome, so one seat number selects the matching pair of cells.
inline constexpr std::array<std::string_view, 4> kCellStart{kCellStartRed, kCellStartBlue, kCellStartYellow,
                                                            kCellStartGreen};
// A single picture shared by all seats, so it has no array.
inline constexpr std::string_view kCellSafeMarker = "Cell/SafeMarker";
inline constexpr std::string_view kYardRed = "Yard/Red";
inline constexpr std::string_view kYardBlue = "Yard/Blue";
inline constexpr std::string_view kYardYellow = "Yard/Yellow";
inline constexpr std::string_view kYardGreen = "Yard/Green";
inline constexpr std::array<std::string_view, 4> kYard{kYardRed, kYardBlue, kYardYellow, kYardGreen};
// Here the 2 belongs to the folder, as in "Yard2/Red", while the board and track paths carry it at
// the end. No single rule turns a path into its second form, so use the constants.
inline constexpr std::string_view kYard2Red = "Yard2/Red";
inline constexpr std::string_view kYard2Blue = "Yard2/Blue";
inline constexpr std::string_view kYard2Yellow = "Yard2/Yellow";
inline constexpr std::string_view kYard2Green = "Yard2/Green";
inline constexpr std::array<std::string_view, 4> kYard2{kYard2Red, kYard2Blue, kYard2Yellow, kYard2Green};

// Pawns
inline constexpr std::string_view kPawnRed = "Pawn/Red";
inline constexpr std::string_view kPawnBlue = "Pawn/Blue";
inline constexpr std::string_view kPawnYellow = "Pawn/Yellow";
inline constexpr std::string_view kPawnGreen = "Pawn/Green";
// addPawnArt walks this array alongside kPawn2 and uses the same index for the seat's colour and
// mark. Reordering one array alone would register pictures under the wrong seat's path.
inline constexpr std::array<std::string_view, 4> kPawn{kPawnRed, kPawnBlue, kPawnYellow, kPawnGreen};
inline constexpr std::string_view kPawn2Red = "Pawn2/Red";
inline constexpr std::string_view kPawn2Blue = "Pawn2/Blue";
inline constexpr std::string_view kPawn2Yellow = "Pawn2/Yellow";
inline constexpr std::string_view kPawn2Green = "Pawn2/Green";
// These are the round tokens seen from above; kPawn holds the standing figures.
inline constexpr std::array<std::string_view, 4> kPawn2{kPawn2Red, kPawn2Blue, kPawn2Yellow, kPawn2Green};

// Dice
inline constexpr std::string_view kDice1 = "Dice/1";
// The number in the path is the value shown, so these names count from 1 while the array below
// counts from 0.
inline constexpr std::string_view kDice2 = "Dice/2";
inline constexpr std::string_view kDice3 = "Dice/3";
inline constexpr std::string_view kDice4 = "Dice/4";
inline constexpr std::string_view kDice5 = "Dice/5";
inline constexpr std::string_view kDice6 = "Dice/6";
/// Face sprites: entry k shows the value k + 1.
inline constexpr std::array<std::string_view, 6> kDiceFaces{kDice1, kDice2, kDice3, kDice4, kDice5, kDice6};
// The rolling, base and glow pictures stay out of kDiceFaces, so an index there always means a
// face value.
inline constexpr std::string_view kDiceRolling = "Dice/Rolling";
inline constexpr std::string_view kDiceBase = "Dice/Base";
inline constexpr std::string_view kDiceGlow = "Dice/Glow";

// Turn glow around a yard
inline constexpr std::string_view kGlowRed = "Glow/Red";
inline constexpr std::string_view kGlowBlue = "Glow/Blue";
inline constexpr std::string_view kGlowYellow = "Glow/Yellow";
inline constexpr std::string_view kGlowGreen = "Glow/Green";
// Seat order again: kGlow[1] is "Glow/Blue".
inline constexpr std::array<std::string_view, 4> kGlow{kGlowRed, kGlowBlue, kGlowYellow, kGlowGreen};

// Fireworks flip-book
inline constexpr std::string_view kFirework0 = "Firework/0";
inline constexpr std::string_view kFirework1 = "Firework/1";
inline constexpr std::string_view kFirework2 = "Firework/2";
inline constexpr std::string_view kFirework3 = "Firework/3";
inline constexpr std::string_view kFirework4 = "Firework/4";
inline constexpr std::string_view kFirework5 = "Firework/5";
inline constexpr std::string_view kFirework6 = "Firework/6";
inline constexpr std::string_view kFirework7 = "Firework/7";
// Frames count from 0 in both path and array, so entry k is "Firework/k" and valid indices run
// from 0 to 7. The order of entries is the order of the frames.
inline constexpr std::array<std::string_view, 8> kFirework{kFirework0, kFirework1, kFirework2, kFirework3,
                                                           kFirework4, kFirework5, kFirework6, kFirework7};

// UI
inline constexpr std::string_view kUiButton = "UI/Button";
inline constexpr std::string_view kUiButtonRound = "UI/ButtonRound";
inline constexpr std::string_view kUiPanel = "UI/Panel";
// On and off are separate pictures without an array, so the caller picks one by name.
inline constexpr std::string_view kUiSwitchOn = "UI/Switch/On";
inline constexpr std::string_view kUiSwitchOff = "UI/Switch/Off";
inline constexpr std::string_view kUiChooser = "UI/Chooser";
/// The chooser for a pawn above it: its tail points up.
inline constexpr std::string_view kUiChooserBelow = "UI/ChooserBelow";
inline constexpr std::string_view kUiWarning = "UI/Warning";
inline constexpr std::string_view kUiLogo = "UI/Logo";
inline constexpr std::string_view kUiFocusRing = "UI/FocusRing";
/// A white ring around a cell, tinted: where a die of an open chooser would take the pawn, or a blockade.
inline constexpr std::string_view kUiCellRing = "UI/CellRing";
inline constexpr std::string_view kUiWinnerRed = "UI/Winner/Red";
inline constexpr std::string_view kUiWinnerBlue = "UI/Winner/Blue";
inline constexpr std::string_view kUiWinnerYellow = "UI/Winner/Yellow";
inline constexpr std::string_view kUiWinnerGreen = "UI/Winner/Green";
// Follows the seat order, so the winning seat's number is the index.
inline constexpr std::array<std::string_view, 4> kUiWinner{kUiWinnerRed, kUiWinnerBlue, kUiWinnerYellow,
                                                           kUiWinnerGreen};

// Icons
inline constexpr std::string_view kIconMale = "Icon/Male";
inline constexpr std::string_view kIconFemale = "Icon/Female";
inline constexpr std::string_view kIconComputer = "Icon/Computer";
// The one icon built from shapes, a dashed circle, so it does not depend on the icon font.
inline constexpr std::string_view kIconEmpty = "Icon/Empty";
inline constexpr std::string_view kIconMusicOn = "Icon/Music/On";
// Drawn from the same glyph as the "On" picture with a slash across it; the sound pair works the
// same way.
inline constexpr std::string_view kIconMusicOff = "Icon/Music/Off";
inline constexpr std::string_view kIconSoundOn = "Icon/Sound/On";
inline constexpr std::string_view kIconSoundOff = "Icon/Sound/Off";
inline constexpr std::string_view kIconPause = "Icon/Pause";
inline constexpr std::string_view kIconHome = "Icon/Home";
inline constexpr std::string_view kIconRestart = "Icon/Restart";
inline constexpr std::string_view kIconStar = "Icon/Star";
inline constexpr std::string_view kIconMoreGames = "Icon/MoreGames";
inline constexpr std::string_view kIconTheme = "Icon/Theme";
inline constexpr std::string_view kIconBack = "Icon/Back";
inline constexpr std::string_view kIconPlay = "Icon/Play";
inline constexpr std::string_view kIconRules = "Icon/Rules";
inline constexpr std::string_view kIconQuit = "Icon/Quit";
inline constexpr std::string_view kIconClose = "Icon/Close";
inline constexpr std::string_view kIconSettings = "Icon/Settings";
inline constexpr std::string_view kIconSettingsPressed = "Icon/SettingsPressed";

// Adverts
inline constexpr std::string_view kAdsBanner = "Ads/Banner";
// A portrait picture of 720 × 1280, against the banner's 720 × 112 strip.
inline constexpr std::string_view kAdsInterstitial = "Ads/Interstitial";
// Kept apart from the interstitial, whose text refers to a close button but whose picture does not
// contain one.
inline constexpr std::string_view kAdsClose = "Ads/Close";

// Theme backgrounds: themes 0 to 3 and two spares
inline constexpr std::string_view kTheme0 = "Textures/Theme/0_bg";
// Numbered paths must keep the exact form that themeBackground builds: themeBackground(1) has to
// equal this string, or a lookup by number misses the picture.
inline constexpr std::string_view kTheme1 = "Textures/Theme/1_bg";
inline constexpr std::string_view kTheme2 = "Textures/Theme/2_bg";
// The highest numbered theme. themeBackground does no range check, so 4 would give a path that has
// no constant here.
inline constexpr std::string_view kTheme3 = "Textures/Theme/3_bg";
// Out of reach of themeBackground, which takes an int and cannot produce "Spare1"; the spares are
// reached through their constants.
inline constexpr std::string_view kThemeSpare1 = "Textures/Theme/Spare1_bg";
inline constexpr std::string_view kThemeSpare2 = "Textures/Theme/Spare2_bg";
/// The background of a theme: "Textures/Theme/{0}_bg" with {0} replaced by `entry`.
inline std::string themeBackground(int entry) { return "Textures/Theme/" + std::to_string(entry) + "_bg"; }

// Splash
inline constexpr std::string_view kSplashBackground = "Splash/Background";

} // namespace art::sprite
