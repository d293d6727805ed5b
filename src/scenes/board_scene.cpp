#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "art/palette.hpp"
#include "art/sound.hpp"
#include "art/sprite_names.hpp"
#include "board/blockade_marks.hpp"
#include "board/board_layout.hpp"
#include "board/button_scripts.hpp"
#include "board/chooser_place.hpp"
#include "board/coin.hpp"
#include "board/landing_mark.hpp"
#include "board/tiles_unique_id.hpp"
#include "board/view_controller.hpp"
#include "core/object_names.hpp"
#include "match/dice_anim_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/audio.hpp"
#include "scenes/board_dialogs.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"

namespace scenes {
namespace {

using platform::SceneObject;
using platform::Vec3;
namespace sprite = art::sprite;

// Draw orders, back to front.
enum Order : int {
    kPlate = 0,
    kTurnGlow,
    kYard,
    kCell,
    kSafeMarker,
    kBlockade,
    kDicePadGlow,
    kDiceOwn,
    kDicePad,
    kDiceFace,
    kPawn = 20,
    kLandingMark = 25,
    kChooser = 30,
    kChooserButton,
    kChooserText,
    kFireworks = 40,
};

constexpr float kDieSize = 1.6f;
constexpr float kDieSpacing = 1.75f; // centre to centre of the two dice
constexpr platform::Vec2 kDicePadSize{2 * kDieSpacing + 0.2f, kDieSize + 0.4f};
constexpr float kChooserValueX = 0.55f; // each die's value, either side of the chooser's middle
constexpr float kPawnSize = 0.9f;
constexpr float kBonusTokenSize = 1.5f;

std::size_t seatIndex(PawnType colour) { return static_cast<std::size_t>(board::armOf(colour)); }

SceneObject& addSprite(const std::string& name, SceneObject* parent, Vec3 position, std::string_view path,
                       platform::Vec2 size, int order) {
    SceneObject& object = platform::engine().CreateObject(name, parent);
    object.setLocalPosition(position);
    object.addComponent<platform::SpriteRenderer>(platform::Sprite::load(path), size, order);
    return object;
}

/// A clip that loops from `rest` to `rest` scaled by `grow` and back.
platform::AnimationClip pulse(Vec3 rest, float grow, float seconds) {
    platform::AnimationClip clip;
    clip.duration = seconds;
    clip.loop = true;
    platform::Keyframe from, mid, to;
    from.time = 0;
    from.scale = rest;
    mid.time = seconds / 2;
    mid.scale = rest * grow;
    to.time = seconds;
    to.scale = rest;
    clip.keys = {from, mid, to};
    return clip;
}

void addBoardPlate() {
    const float side = 2 * board::kBoardHalfSize + 0.6f;
    addSprite("Background", nullptr, board::kBoardCentre, sprite::kBoardBackground, {side, side}, kPlate);
    addSprite("BoardCentre", nullptr, board::kBoardCentre, sprite::kBoardCentre, {3, 3}, kCell);
    for (PawnType colour : kPlayOrder)
        addSprite(std::string(colourName(colour)) + "Yard", nullptr, board::yardCentre(colour),
                  sprite::kYard[seatIndex(colour)], {board::kYardSize, board::kYardSize}, kYard);
}

/// The highlight around a colour's yard while that colour is on turn; a slow breathing of its tint.
SceneObject& addTurnGlow(PawnType colour) {
    const float size = board::kYardSize * 288.0f / 256.0f; // the glow art is a ring around the yard art
    SceneObject& glow = addSprite(std::string(colourName(colour)) + "Glow", nullptr, board::yardCentre(colour),
                                  sprite::kGlow[seatIndex(colour)], {size, size}, kTurnGlow);
    auto& animator = glow.addComponent<platform::Animator>();
    platform::AnimationClip breathe;
    breathe.duration = 1.2f;
    breathe.loop = true;
    for (auto [time, alpha] : {std::pair{0.0f, 1.0f}, {0.6f, 0.45f}, {1.2f, 1.0f}}) {
        platform::Keyframe key;
        key.time = time;
        key.tint = platform::Color{1, 1, 1, alpha};
        breathe.keys.push_back(key);
    }
    animator.clips["Breathe"] = breathe;
    animator.defaultClip = "Breathe";
    return glow;
}

/// Every cell 1 to 100 once, named by its number, in numeric order under one parent: all numbers are
/// distinct, so every pawn looks its cells up among the same tiles.
SceneObject& addTiles() {
    SceneObject& tiles = platform::engine().CreateObject("TileParent");
    for (std::int32_t cell = 1; cell <= board::kTrackCells; ++cell) {
        std::string_view look = sprite::kCellTrack;
        for (PawnType colour : kPlayOrder)
            if (board::trackOf(colour).StartPosition == cell) look = sprite::kCellStart[seatIndex(colour)];
        const board::CellPlace place = board::cellPlace(cell);
        addSprite(std::to_string(cell), &tiles, place.position, look, {1, 1}, kCell)
            .addComponent<TilesUniqueId>()
            .isVertical = place.isVertical;
    }
    for (PawnType colour : kPlayOrder) {
        const board::Track& track = board::trackOf(colour);
        for (std::int32_t cell = track.HomeStartIndex; cell <= track.FinalPosition; ++cell) {
            const board::CellPlace place = board::cellPlace(cell);
            addSprite(std::to_string(cell), &tiles, place.position, sprite::kCellHome[seatIndex(colour)], {1, 1}, kCell)
                .addComponent<TilesUniqueId>()
                .isVertical = place.isVertical;
        }
    }
    return tiles;
}

/// The rings that mark the blockades standing, under the pawns that make them.
void addBlockadeMarks() {
    SceneObject& parent = platform::engine().CreateObject("BlockadeMarks");
    auto& marks = parent.addComponent<BlockadeMarks>();
    constexpr std::size_t kRings = 8; // two blockades a colour are as many as four pawns can make
    for (std::size_t i = 0; i < kRings; ++i) {
        SceneObject& ring =
            addSprite("Blockade" + std::to_string(i), &parent, {}, sprite::kUiCellRing, {1, 1}, kBlockade);
        ring.SetActive(false);
        marks.rings.push_back(&ring);
    }
}

std::vector<SceneObject*> addSafeMarkers() {
    SceneObject& parent = platform::engine().CreateObject("SafeCells");
    std::vector<SceneObject*> markers;
    markers.reserve(std::size(board::kSafeCells));
    for (std::int32_t cell : board::kSafeCells)
        markers.push_back(&addSprite("Safe" + std::to_string(cell), &parent, board::cellPlace(cell).position,
                                     sprite::kCellSafeMarker, {1, 1}, kSafeMarker));
    return markers;
}

/// The die's colour on every chooser and on the cell it would take the pawn to.
std::uint32_t colourOfDie(bool isFirstButton) { return isFirstButton ? art::palette::kDieOne : art::palette::kDieTwo; }

/// The marker of the cell one die of an open chooser would take its pawn to, over the pawns there.
LandingMark& addLandingMark(bool isFirstButton) {
    SceneObject& mark = addSprite(isFirstButton ? "LandingDie1" : "LandingDie2", nullptr, {}, sprite::kUiCellRing,
                                  {1.05f, 1.05f}, kLandingMark);
    mark.get<platform::SpriteRenderer>()->color = platform::Color::rgb(colourOfDie(isFirstButton));
    mark.SetActive(false);
    return mark.addComponent<LandingMark>();
}

/// One control of a pawn's die chooser: a button whose first child shows the die's value in its colour.
void addChooserButton(SceneObject& chooser, Coin& coin, bool isFirstButton, LandingMark& landing) {
    const float x = isFirstButton ? -kChooserValueX : kChooserValueX;
    const platform::Vec2 size{board::kChooserButton, board::kChooserButton};
    SceneObject& button = addSprite(isFirstButton ? "Die1Button" : "Die2Button", &chooser, {x, 0.13f, 0},
                                    sprite::kUiButtonRound, size, kChooserButton);
    platform::TapTarget::box(button, size, kChooserButton);
    button.addComponent<platform::Button>().onClick = [&coin, isFirstButton] {
        if (isFirstButton) coin.DiceInput1();
        else coin.DiceInput2();
    };
    auto& script = button.addComponent<ButtonScripts>();
    script.isFirstButton = isFirstButton;
    script.landing = &landing;
    SceneObject& value = platform::engine().CreateObject("Value", &button);
    value.addComponent<platform::TextElement>("0", 0.7f, platform::Color::rgb(colourOfDie(isFirstButton)), kChooserText)
        .bold = true;
}

SceneObject& addFireworks(SceneObject& pawn) {
    SceneObject& fireworks = addSprite("FireWorks", &pawn, {}, sprite::kFirework[0], {2.2f, 2.2f}, kFireworks);
    auto& animator = fireworks.addComponent<platform::Animator>();
    platform::AnimationClip burst;
    burst.duration = 0.5f;
    burst.loop = true;
    for (std::size_t frame = 0; frame < sprite::kFirework.size(); ++frame) {
        platform::Keyframe key;
        key.time = burst.duration * static_cast<float>(frame) / static_cast<float>(sprite::kFirework.size());
        key.sprite = std::string(sprite::kFirework[frame]);
        burst.keys.push_back(key);
    }
    animator.clips["Burst"] = burst;
    animator.defaultClip = "Burst";
    fireworks.SetActive(false);
    return fireworks;
}

/// A pawn in its yard spot, hidden until the board starts. Child 0 is its die chooser, child 1 its
/// fireworks.
SceneObject& addPawn(SceneObject& pawns, PawnType colour, std::size_t index, SceneObject& tiles,
                     const std::array<LandingMark*, 2>& landing) {
    SceneObject& pawn =
        addSprite(std::string(colourName(colour)) + "Pawn" + std::to_string(index), &pawns,
                  board::yardSpots(colour)[index], sprite::kPawn[seatIndex(colour)], {kPawnSize, kPawnSize}, kPawn);
    platform::TapTarget::circle(pawn, kPawnSize / 2, kPawn);
    auto& audio = pawn.addComponent<platform::AudioSource>(std::string(art::sound::kCapture));
    auto& blink = pawn.addComponent<platform::Animator>();
    blink.clips["Blink"] = pulse({1, 1, 1}, 1.25f, 0.5f);
    blink.defaultClip = "Blink";
    blink.setEnabled(false);

    auto& coin = pawn.addComponent<Coin>();
    const board::Track& track = board::trackOf(colour);
    coin.PawnColor = colour;
    coin.pawnMovementShiftMovement = board::kTrackCells;
    coin.StartPosition = track.StartPosition;
    coin.LastIndexBeforeFinalPath = track.LastIndexBeforeFinalPath;
    coin.HomeStartIndex = track.HomeStartIndex;
    coin.FinalPosition = track.FinalPosition;
    coin.TileParent = &tiles;
    coin.CurrentTilePosition = 0;
    coin.pawnAudio = &audio;
    coin.coinMoveSound = std::string(art::sound::kStep);

    SceneObject& chooser = addSprite("Chooser", &pawn, {0, 1.15f, 0}, sprite::kUiChooser,
                                     {board::kChooserWidth, board::kChooserHeight}, kChooser);
    addChooserButton(chooser, coin, true, *landing[0]);
    addChooserButton(chooser, coin, false, *landing[1]);
    chooser.SetActive(false);
    coin.FireWorks = &addFireworks(pawn);
    pawn.SetActive(false);
    return pawn;
}

/// Where a colour's dice sit: below the board for the two lower yards, above it for the upper ones,
/// on the side of the colour's yard.
Vec3 dicePlace(PawnType colour) {
    const Vec3 yard = board::yardCentre(colour);
    const float fromCentre = board::kBoardHalfSize + 2.1f;
    const float y =
        yard.y < board::kBoardCentre.y ? board::kBoardCentre.y - fromCentre : board::kBoardCentre.y + fromCentre;
    return {yard.x - kDieSpacing / 2, y, 0};
}

platform::AnimationClip rollClip(PawnType colour) {
    platform::AnimationClip roll;
    roll.duration = 0.6f;
    for (auto [time, degrees, grow] : {std::tuple{0.0f, 0.0f, 1.0f},
                                       {0.1f, -14.0f, 1.06f},
                                       {0.2f, 12.0f, 1.12f},
                                       {0.3f, -10.0f, 1.12f},
                                       {0.4f, 8.0f, 1.08f},
                                       {0.5f, -5.0f, 1.04f},
                                       {0.6f, 0.0f, 1.0f}}) {
        platform::Keyframe key;
        key.time = time;
        key.rotation = degrees;
        key.scale = Vec3{grow, grow, 1};
        roll.keys.push_back(key);
    }
    roll.events.push_back({roll.duration, "RollDice" + std::string(colourName(colour))});
    return roll;
}

/// The token of a pending bonus move, on the side of the dice that faces the middle of the view.
SceneObject& addBonusToken(SceneObject& dice, PawnType colour) {
    const float reach = kDicePadSize.x / 2 + kBonusTokenSize / 2 + 0.1f;
    const float x = kDieSpacing / 2 + (board::yardCentre(colour).x > 0 ? -reach : reach);
    SceneObject& token =
        addSprite("Bonus", &dice, {x, 0, 0}, sprite::kUiButtonRound, {kBonusTokenSize, kBonusTokenSize}, kDiceFace);
    token.get<platform::SpriteRenderer>()->color = platform::Color::rgb(art::palette::kAmber);
    platform::engine()
        .CreateObject("Value", &token)
        .addComponent<platform::TextElement>("+20", 0.62f, platform::Color::rgb(art::palette::kInk), kDiceFace + 1)
        .bold = true;
    token.SetActive(false);
    return token;
}

/// A colour's pair of dice. The object sits on die 1's place, under it, so its own sprite stays hidden;
/// children 0 and 1 are the faces of a result, 2 and 3 the rolling look, 4 the glow, 5 the pad, 6 the bonus token.
SceneObject& addDice(PawnType colour) {
    const std::string name(names::diceOf(colour));
    SceneObject& dice =
        addSprite(name, nullptr, dicePlace(colour), sprite::kDiceFaces[0], {kDieSize, kDieSize}, kDiceOwn);
    dice.addComponent<platform::AudioSource>(std::string(art::sound::kDiceRoll));
    platform::TapTarget::box(dice, kDicePadSize, kDiceFace).offset = {kDieSpacing / 2, 0};
    auto& animator = dice.addComponent<platform::Animator>();
    animator.clips["Roll"] = rollClip(colour);
    animator.triggers["new"] = "Roll";

    for (int die = 0; die < 2; ++die)
        addSprite("Die" + std::to_string(die + 1), &dice, {kDieSpacing * static_cast<float>(die), 0, 0},
                  sprite::kDiceFaces[0], {kDieSize, kDieSize}, kDiceFace);
    for (int die = 0; die < 2; ++die) {
        const float size = kDieSize * 112.0f / 96.0f; // the rolling art has room for its streaks
        addSprite("Rolling" + std::to_string(die + 1), &dice, {kDieSpacing * static_cast<float>(die), 0, 0},
                  sprite::kDiceRolling, {size, size}, kDiceFace)
            .get<platform::SpriteRenderer>()
            ->setEnabled(false);
    }
    // At its rest scale the glow's ring sits just outside the pad (a quarter beyond it), whatever the pad's size.
    constexpr Vec3 glowRest = DiceAnimController::kGlowRestScale;
    constexpr float kGlowReach = 1.24f;
    const platform::Vec2 glowSize{kDicePadSize.x * kGlowReach / glowRest.x, kDicePadSize.y * kGlowReach / glowRest.y};
    SceneObject& glow =
        addSprite(name + "Glow", &dice, {kDieSpacing / 2, 0, 0}, sprite::kDiceGlow, glowSize, kDicePadGlow);
    glow.setLocalScale(glowRest);
    auto& pulsing = glow.addComponent<platform::Animator>();
    pulsing.clips["Pulse"] = pulse(glowRest, 1.12f, 1.0f);
    pulsing.defaultClip = "Pulse";
    addSprite(name + "Pad", &dice, {kDieSpacing / 2, 0, 0}, sprite::kDiceBase, kDicePadSize, kDicePad);

    auto& controller = dice.addComponent<DiceAnimController>();
    for (std::string_view face : sprite::kDiceFaces) controller.diceImg.push_back(platform::Sprite::load(face));
    controller.DiceGlowAnimator = &pulsing;
    controller.BonusToken = &addBonusToken(dice, colour);
    return dice;
}

/// Landscape: the board fills the view's height, centred, with each colour's dice and seat icon beside
/// it next to that colour's yard, and the pause and music buttons in the top-right corner. The pawns,
/// tiles and yards keep their places: the camera centres on the board instead.
constexpr float kRightDice = board::kBoardHalfSize + 1.7f;
constexpr float kLeftDice = -kRightDice - kDieSpacing;
constexpr float kIconX = kRightDice + 4.1f;
constexpr float kUpperY = 6.5f, kLowerY = -4.5f;
constexpr Spot kLandscape[] = {
    {"Main Camera", {board::kBoardCentre.x, board::kBoardCentre.y}},
    {"DiceRed", {kRightDice, kLowerY}},
    {"DiceBlue", {kRightDice, kUpperY}},
    {"DiceYellow", {kLeftDice, kUpperY}},
    {"DiceGreen", {kLeftDice, kLowerY}},
    // Beside the board the bonus tokens sit between each pad and the middle of the side.
    {"DiceRed/Bonus", {kDieSpacing / 2, 1.9f}},
    {"DiceBlue/Bonus", {kDieSpacing / 2, -1.9f}},
    {"DiceYellow/Bonus", {kDieSpacing / 2, -1.9f}},
    {"DiceGreen/Bonus", {kDieSpacing / 2, 1.9f}},
    {"RedIconPlate", {kIconX, kLowerY}},
    {"BlueIconPlate", {kIconX, kUpperY}},
    {"YellowIconPlate", {-kIconX, kUpperY}},
    {"GreenIconPlate", {-kIconX, kLowerY}},
    {"BtnPause", {16.3f, 9.7f}},
    {"BtnBoardMusic", {13.5f, 9.7f}},
    // The caption, smaller, in the free middle of the right side, between Blue's and Red's dice.
    {"Caption", {kIconX - 1.7f, 1.0f}, 0.55f},
    {"GameOverDialogue/Box", {0, 0}},
    {"MatchOverBar", {-13.6f, board::kBoardCentre.y}, 0.45f},
    {"PauseDialog/Box", {0, 0}},
};

} // namespace

void buildBoard() {
    addMainCamera();
    // Behind everything: the colour theme's picture, as on every other screen ("Background" is the board's plate).
    ui::background(sprite::kTheme0, "ScreenBackground");
    addBoardPlate();
    SceneObject* glows[4];
    for (PawnType colour : kPlayOrder) glows[seatIndex(colour)] = &addTurnGlow(colour);

    SceneObject& tiles = addTiles();
    std::vector<SceneObject*> markers = addSafeMarkers();
    addBlockadeMarks();
    const std::array<LandingMark*, 2> landing{&addLandingMark(true), &addLandingMark(false)};
    SceneObject& pawnParent = platform::engine().CreateObject("Pawns");
    std::vector<Coin*> coins;
    ViewController::Pawns pawns[4];
    for (PawnType colour : kPlayOrder)
        for (std::size_t i = 0; i < 4; ++i) {
            SceneObject& pawn = addPawn(pawnParent, colour, i, tiles, landing);
            pawns[seatIndex(colour)][i] = &pawn;
            coins.push_back(pawn.get<Coin>());
        }

    auto& registry =
        platform::engine().CreateObject(std::string(names::kViewController)).addComponent<ViewController>();
    registry.RedCoins = pawns[seatIndex(PawnType::Red)];
    registry.BlueCoins = pawns[seatIndex(PawnType::Blue)];
    registry.YellowCoins = pawns[seatIndex(PawnType::Yellow)];
    registry.GreenCoins = pawns[seatIndex(PawnType::Green)];
    registry.SafePositions.assign(board::kSafeCells.begin(), board::kSafeCells.end());
    registry.safeCells = markers;

    SceneObject* dice[4];
    for (PawnType colour : kPlayOrder) dice[seatIndex(colour)] = &addDice(colour);

    GameManager& manager = addGameManager(true);
    manager.DiceRed = dice[seatIndex(PawnType::Red)];
    manager.DiceBlue = dice[seatIndex(PawnType::Blue)];
    manager.DiceYellow = dice[seatIndex(PawnType::Yellow)];
    manager.DiceGreen = dice[seatIndex(PawnType::Green)];
    manager.RedGlow = glows[seatIndex(PawnType::Red)];
    manager.BlueGlow = glows[seatIndex(PawnType::Blue)];
    manager.YellowGlow = glows[seatIndex(PawnType::Yellow)];
    manager.GreenGlow = glows[seatIndex(PawnType::Green)];
    manager.blockedIndexes.assign(board::kBlockadeSlots, 0);

    // The match opens on Red: its dice and glow are shown, the others wait hidden.
    for (PawnType colour : kPlayOrder) {
        if (colour == PawnType::Red) continue;
        dice[seatIndex(colour)]->SetActive(false);
        glows[seatIndex(colour)]->SetActive(false);
    }

    const BoardDialogs dialogs = addBoardDialogs();
    manager.GameOverDialogue = dialogs.GameOverDialogue;
    for (Coin* coin : coins) {
        coin->RedWins = dialogs.RedWins;
        coin->BlueWins = dialogs.BlueWins;
        coin->YellowWins = dialogs.YellowWins;
        coin->GreenWins = dialogs.GreenWins;
        coin->GameOverDialogue = dialogs.GameOverDialogue;
    }
    addShellServices(Board);
    layOut(kLandscape);
}

} // namespace scenes
