/*
 * Builds the seat screen: four seat buttons, the pawn count, Play, and the line-up dialog that
 * Play opens. The builders create objects and connect their components by pointers and lists; how
 * the components react to taps is their own affair. `kSeats` drives both the seat buttons and the
 * line-up rows, so the two keep the same order. `buildSeats` runs the steps in sequence, since
 * later ones need objects made earlier, and finishes with the landscape table, which finds its
 * objects by name.
 */
#include <array>
#include <string>

#include "art/contrast.hpp"
#include "core/object_names.hpp"
#include "core/pawn_type.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "scenes/new_match_dialog.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"
#include "setup/new_match_question.hpp"
#include "setup/number_of_coins.hpp"
#include "setup/on_play_users.hpp"
#include "setup/same_as_last_time.hpp"
#include "setup/scene_manager.hpp"
#include "setup/show_icons_user_selection.hpp"
#include "setup/user_selection.hpp"
#include "shell/dialogs/dialog_on.hpp"
#include "shell/dialogs/exit_dialogue.hpp"
#include "shell/flow/escape_script.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kTitle = "Choose the players";
constexpr std::string_view kHint = "Tap a seat to change who plays it";
/// The captions of a seat's looks, in the order its button keeps them.
constexpr std::array<std::string_view, 6> kSeatCaptions{"Computer: Normal", "Empty",          "Player",
                                                        "Player",           "Computer: Easy", "Computer: Hard"};
constexpr std::string_view kPawnCount = "Pawns per colour";
// Each string is both the caption and the end of the button's name, "Coins1" to "Coins4", which
// `kLandscape` looks up.
constexpr std::array<std::string_view, 4> kCounts{"1", "2", "3", "4"};
constexpr std::string_view kPlay = "Play";
constexpr std::string_view kSameAsLastTime = "Same as last time";
constexpr std::string_view kLineUp = "Line-up";
constexpr std::string_view kHuman = "Player";
constexpr std::string_view kComputer = "Computer";
constexpr std::string_view kEmpty = "Empty";
constexpr std::string_view kChange = "Change";
constexpr std::string_view kStart = "Start";
constexpr std::string_view kWarning1 = "Seat at least one player";
constexpr std::string_view kWarning2 = "and two colours in all";
} // namespace text

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;

/// The seats in turn order, as the palette lists them, and where each sits: as on the board, Yellow and
/// Blue above, Green and Red below.
struct Seat {
    PawnType colour;
    std::size_t index; // into the palette's seat arrays
    platform::Vec2 at;
};
// This order sets the order of the line-up rows and of the start button's lists. `index` must pick
// the same colour in the palette's arrays as `colour` names, because captions and tints come from
// the one and the component flags from the other.
constexpr Seat kSeats[] = {
    {PawnType::Red, 0, {4.7f, 1.8f}},
    {PawnType::Blue, 1, {4.7f, 8.6f}},
    {PawnType::Yellow, 2, {-4.7f, 8.6f}},
    {PawnType::Green, 3, {-4.7f, 1.8f}},
};

std::string seatName(const Seat& seat) { return std::string(palette::kSeatNames[seat.index]); }

// Makes one seat: a tinted panel that takes the taps, with the name, an icon and a stack of
// captions as its children. `playBttn` is left unset here, because Play does not exist yet;
// `buildSeats` fills it in. The object's name comes from the palette, and `kLandscape` has to
// spell it the same way, as in "SeatRed".
UserSelection& addSeatButton(SceneObject& seats, const Seat& seat) {
    const platform::Vec2 size{8.8f, 6.2f};
    SceneObject& button = ui::sprite("Seat" + seatName(seat), &seats, seat.at, sprite::kUiPanel, size,
                                     ui::kContentOrder, ui::tint(palette::kSeatColours[seat.index]));
    platform::TapTarget::box(button, size, ui::kContentOrder);
    const int order = ui::kContentOrder + 1;
    // Name, icon and captions share one ink chosen against the panel's colour, so a palette change
    // carries over to them.
    const platform::Color ink = ui::tint(art::readableOn(palette::kSeatColours[seat.index]));
    ui::label("Name", &button, {0, 2.0f}, palette::kSeatNames[seat.index], 1.0f, order, ink, true);
    SceneObject& icon = ui::sprite("Icon", &button, {0, 0.1f}, sprite::kIconComputer, {2.8f, 2.8f}, order, ink);
    // The seat's step before its icon's, so the icon shows a tap's result in the frame of the tap.
    auto& selection = button.addComponent<UserSelection>();
    auto& display = icon.addComponent<ShowIconsUserSelection>();
    selection.male = platform::Sprite{std::string(sprite::kIconMale)};
    selection.female = platform::Sprite{std::string(sprite::kIconFemale)};
    selection.droid = platform::Sprite{std::string(sprite::kIconComputer)};
    selection.none = platform::Sprite{std::string(sprite::kIconEmpty)};
    // The six captions lie on the same spot and only the first starts active. Their order in
    // `newGames` is that of `kSeatCaptions`, so an index means the same look in both; reorder one
    // and the other must follow.
    for (std::size_t i = 0; i < text::kSeatCaptions.size(); ++i) {
        SceneObject& caption = ui::label("Caption" + std::to_string(i), &button, {0, -2.0f}, text::kSeatCaptions[i],
                                         0.85f, order, ink, true);
        caption.SetActive(i == 0);
        selection.newGames.push_back(&caption);
    }
    byColour(seat.colour, selection.IsRed, selection.IsBlue, selection.IsYellow, selection.IsGreen) = true;
    byColour(seat.colour, display.isRed, display.isBlue, display.isYellow, display.isGreen) = true;
    return selection;
}

/// Four options; each one's ring behind it marks the chosen count, 4 at first.
void addPawnCount() {
    ui::label("CoinsLabel", nullptr, {0, -2.6f}, text::kPawnCount, 0.85f, ui::kContentOrder, platform::Color::white(),
              true);
    // Rings and options are collected first and connected in a second pass, because each option
    // needs the rings of all four.
    std::array<SceneObject*, 4> rings{};
    std::array<NumberOfCoins*, 4> options{};
    for (std::size_t i = 0; i < 4; ++i) {
        ui::ButtonLook look{{2.6f, 2.6f}, palette::kSlate, text::kCounts[i], {}, ui::kContentOrder + 1};
        look.round = true;
        // The centres fall at x = -5.4, -1.8, 1.8 and 5.4, an even row about the middle of the
        // view.
        SceneObject& option = ui::button("Coins" + std::string(text::kCounts[i]), nullptr,
                                         {-5.4f + 3.6f * static_cast<float>(i), -5.0f}, look);
        rings[i] = &ui::sprite("Ring", &option, {0, 0}, sprite::kUiButtonRound, {3.3f, 3.3f}, ui::kContentOrder,
                               ui::tint(palette::kYellow));
        // Only the ring's renderer is switched, so the ring object stays active. Index 3 is the
        // option for 4 pawns.
        rings[i]->get<platform::SpriteRenderer>()->setEnabled(i == 3);
        options[i] = &option.addComponent<NumberOfCoins>();
        options[i]->number = static_cast<int>(i) + 1;
    }
    // Each option lists its own ring to turn on and the other three to turn off: for "2", ring 1
    // goes to `onSprites` and rings 0, 2 and 3 to `offSprites`.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            (i == j ? options[i]->onSprites : options[i]->offSprites).push_back(rings[j]);
}

/// The shake of the line-up when the seat check fails.
void addShake(SceneObject& users) {
    // The keys hold full positions, not offsets, so `users` must already stand at its final place
    // when the clip is made; moved later, it would jump back here during a shake.
    const platform::Vec3 rest = users.localPosition();
    platform::AnimationClip shake;
    shake.duration = 0.48f;
    const float offsets[] = {0, 0.5f, -0.5f, 0.35f, -0.35f, 0.15f, 0};
    // Seven keys 0.08 apart run from 0 to 0.48, the clip's duration. The first and last offsets
    // are 0, so the shake starts and ends at rest.
    for (std::size_t i = 0; i < std::size(offsets); ++i) {
        platform::Keyframe key;
        key.time = 0.08f * static_cast<float>(i);
        key.position = platform::Vec3{rest.x + offsets[i], rest.y, rest.z};
        shake.keys.push_back(key);
    }
    auto& animator = users.addComponent<platform::Animator>();
    animator.clips = {{"Shake", shake}};
    animator.triggers = {{"new", "Shake"}};
}

// The two marks of a row that the start button keeps; the computer's mark stays with the row's own
// `OnPlayUsers`.
struct Indicators {
    SceneObject* user;
    SceneObject* none;
};

// Builds one row at height `y` within the line-up. Its three marks, for a person, the computer and
// an empty seat, share one place and start hidden, so at most one should be active at a time or
// they would overlap.
Indicators addLineUpRow(SceneObject& users, const Seat& seat, float y) {
    const int order = ui::kDialogOrder + 2;
    const std::string name = seatName(seat);
    SceneObject& row = ui::sprite("LineUp" + name, &users, {0, y}, sprite::kUiButton, {14.5f, 2.2f}, order,
                                  ui::tint(palette::kSeatColours[seat.index]));
    const platform::Color ink = ui::tint(art::readableOn(palette::kSeatColours[seat.index]));
    ui::label("Name", &row, {-4.6f, 0}, palette::kSeatNames[seat.index], 0.9f, order + 1, ink, true);
    // Names the mark after its seat and kind, such as "RedUser" for a seat named Red, and returns
    // a pointer that `lineUp` and the caller keep.
    const auto indicator = [&](std::string_view kind, std::string_view icon, std::string_view caption) {
        SceneObject& object = ui::sprite(name + std::string(kind), &row, {0.6f, 0}, icon, {1.6f, 1.6f}, order + 1, ink);
        ui::label("Caption", &object, {3.0f, 0}, caption, 0.8f, order + 1, ink, true);
        object.SetActive(false);
        return &object;
    };
    auto& lineUp = row.addComponent<OnPlayUsers>();
    lineUp.User = indicator("User", sprite::kIconMale, text::kHuman);
    lineUp.Cpu = indicator("Cpu", sprite::kIconComputer, text::kComputer);
    lineUp.None = indicator("None", sprite::kIconEmpty, text::kEmpty);
    byColour(seat.colour, lineUp.IsRed, lineUp.Isblue, lineUp.IsYellow, lineUp.Isgreen) = true;
    return {lineUp.User, lineUp.None};
}

SceneObject& addWarning() {
    // Over the line-up, whose start button shows it, and above its rows, which shake meanwhile.
    SceneObject& warning = ui::dialog("Warning", {16, 9.1f}, sprite::kUiWarning, ui::kOverDialogOrder);
    warning.addComponent<DialogOn>();
    SceneObject& box = ui::box(warning);
    // The box is raised in portrait; in landscape the "Warning/Box" spot puts it at y = 4.8
    // instead, as the view is then only 20 high.
    box.setLocalPosition({0, 12.4f, 0});
    const int order = ui::kOverDialogOrder + 2;
    ui::label("Text1", &box, {0, -0.6f}, text::kWarning1, 0.95f, order, ui::tint(palette::kInk), true);
    ui::label("Text2", &box, {0, -2.0f}, text::kWarning2, 0.8f, order, ui::tint(palette::kSlate));
    return warning;
}

/// The line-up of the chosen seats, with the start button that checks them.
SceneObject& addLineUp() {
    SceneObject& lineUp = ui::dialog("LineUp", {18, 19});
    SceneObject& box = ui::box(lineUp);
    const int order = ui::kDialogOrder + 2;
    ui::label("Title", &box, {0, 7.6f}, text::kLineUp, 1.3f, order, ui::tint(palette::kInk), true);
    // The rows hang under this object rather than the box, so the shake moves them together and
    // leaves the title and buttons still.
    SceneObject& users = ui::place(std::string(names::kUsers), &box, {0, 1.0f});
    addShake(users);
    auto& start = ui::button("BtnStart", &box, {4.3f, -6.0f},
                             {{7.6f, 2.8f}, palette::kGreen, text::kStart, sprite::kIconPlay, order})
                      .addComponent<SceneManager>();
    start.isTrue = true;
    start.level = Board;
    // Rows go at y = 4.2, 1.6, -1.0 and -3.6. They are 2.2 high and 2.6 apart, which leaves a gap
    // of 0.4 between them.
    float y = 4.2f;
    for (const Seat& seat : kSeats) {
        const Indicators indicators = addLineUpRow(users, seat, y);
        // Both lists grow once per seat, so the same index in `User` and `noneObj` means the same
        // seat.
        start.User.push_back(indicators.user);
        start.noneObj.push_back(indicators.none);
        y -= 2.6f;
    }
    // Change closes the line-up and leaves the seat screen's choices as they stand.
    auto& change = ui::button("BtnChange", &box, {-4.3f, -6.0f},
                              {{7.6f, 2.8f}, palette::kBlue, text::kChange, sprite::kIconBack, order})
                       .addComponent<ExitDialogue>();
    change.Dialogue = &lineUp;
    change.Istrue = true;
    start.atleastOneHuman = &addWarning();
    return lineUp;
}

/// Landscape: the four seats in a row in the play order, the pawn count and the play button under them;
/// the line-up centred, its warning over its top.
constexpr float kSeatScale = 0.92f;
// The seats stand 8.5 apart and are 8.8 × 0.92 ≈ 8.1 wide, so about 0.4 stays free between
// neighbours. The outer edges reach about 16.8, inside the half width of 17.78. The pawn options
// keep their portrait spacing of 3.6, now centred under their label at x = -8.5. An object without
// a spot, such as the line-up, keeps its built place.
constexpr Spot kLandscape[] = {
    {"Title", {0, 8.6f}},
    {"Hint", {0, 6.9f}},
    {"BtnBack", {-16.1f, 8.6f}},
    {"Seats/SeatRed", {-12.75f, 1.6f}, kSeatScale},
    {"Seats/SeatBlue", {-4.25f, 1.6f}, kSeatScale},
    {"Seats/SeatYellow", {4.25f, 1.6f}, kSeatScale},
    {"Seats/SeatGreen", {12.75f, 1.6f}, kSeatScale},
    {"CoinsLabel", {-8.5f, -4.3f}},
    {"Coins1", {-13.9f, -6.8f}},
    {"Coins2", {-10.3f, -6.8f}},
    {"Coins3", {-6.7f, -6.8f}},
    {"Coins4", {-3.1f, -6.8f}},
    {"BtnPlay", {8.5f, -6.8f}},
    {"BtnSameAsLast", {8.5f, -3.2f}},
    {"Warning/Box", {0, 4.8f}},
};

} // namespace

// The camera comes first because `layOut` looks for it at the end. In between, the order follows
// the pointers: seat buttons before Play, which they are then given, and Play before the line-up,
// which its `ExitDialogue` opens.
void buildSeats() {
    addMainCamera();
    addGameManager();
    ui::background();
    ui::label("Title", nullptr, {0, 15.2f}, text::kTitle, 1.4f, ui::kContentOrder, platform::Color::white(), true);
    ui::label("Hint", nullptr, {0, 13.5f}, text::kHint, 0.75f, ui::kContentOrder, ui::tint(palette::kWhite, 0.8f));
    ui::ButtonLook back{{2.4f, 2.4f}, palette::kSlate, {}, sprite::kIconBack};
    back.round = true;
    ui::button("BtnBack", nullptr, {-8.4f, 15.2f}, back).addComponent<SceneManager>().level = MainMenu;

    SceneObject& seats = ui::place("Seats", nullptr, {0, 0});
    std::array<UserSelection*, 4> buttons{};
    // Keeps the four components so that they can be given the Play button once it is made.
    for (std::size_t i = 0; i < 4; ++i) buttons[i] = &addSeatButton(seats, kSeats[i]);
    addPawnCount();
    SceneObject& play =
        ui::button("BtnPlay", nullptr, {0, -9.0f}, {{12, 3.6f}, palette::kGreen, text::kPlay, sprite::kIconPlay});
    for (UserSelection* button : buttons) button->playBttn = &play;
    auto& showLineUp = play.addComponent<ExitDialogue>();
    // Under Play, clear of the advert strip; shown once a match has been set up here.
    SceneObject& sameButton = ui::button("BtnSameAsLast", nullptr, {0, -12.6f},
                                         {{12, 2.8f}, palette::kBlue, text::kSameAsLastTime, sprite::kIconRestart});
    // A match saved meanwhile (by another window) is not given up without a word.
    auto& guard = sameButton.addComponent<NewMatchGuard>();
    auto& same = sameButton.addComponent<SameAsLastTime>();
    same.playBttn = &play;
    auto& escape = platform::engine().CreateObject("Escape").addComponent<EscapeScript>();
    escape.GoToLevel = MainMenu;
    // The line-up after every control beneath it: components update in creation order, so those controls
    // see a tap on it while it still covers them.
    same.lineUp = showLineUp.Dialogue = escape.closesFirst = &addLineUp();
    // The callback runs after this function has returned. It refers to the component that `same`
    // names, not to a local object, so it holds for as long as that component exists.
    guard.question = &addNewMatchQuestion([&same] { same.Apply(); });
    addShellServices(Seats);
    // Has to follow everything the table names, including the "Warning" made within `addLineUp`,
    // since a spot whose object is not found is logged and dropped.
    layOut(kLandscape);
}

} // namespace scenes
