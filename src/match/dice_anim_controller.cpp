/*
 * Carries a roll from the tap to the match. `Update` accepts a tap while the dice are ready and no
 * dialogue is open, then shows the rolling look and sets the animator's trigger. One of the
 * `RollDice` messages leads to `Roll`, which draws the faces, stores the values in `AppController`
 * and schedules `CallManager` to start the dispatch. From then on `hasClicked` marks a result on
 * show, and each `Update` compares the faces and the remaining values with what was last drawn.
 */
#include "match/dice_anim_controller.hpp"

#include <array>
#include <string>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "core/match_events.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "core/utility.hpp"
#include "match/computer_speed.hpp"
#include "match/dice_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/audio.hpp"

namespace {

// Children of a dice object: 0 and 1 show the two faces of a result, 2 and 3 the rolling look.
void drawChild(const platform::SceneObject& dice, std::size_t index, bool drawn) {
    if (auto* renderer = dice.child(index).get<platform::SpriteRenderer>()) renderer->setEnabled(drawn);
}

void showRolling(const platform::SceneObject& dice, bool rolling) {
    drawChild(dice, 0, !rolling);
    drawChild(dice, 1, !rolling);
    drawChild(dice, 2, rolling);
    drawChild(dice, 3, rolling);
}

void setChildSprite(const platform::SceneObject& dice, std::size_t index, const platform::Sprite& sprite) {
    if (auto* renderer = dice.child(index).get<platform::SpriteRenderer>()) renderer->sprite = sprite;
}

} // namespace

bool DiceAnimController::answer(std::string_view name) {
    static constexpr platform::Message<DiceAnimController> table[] = {
        {"HandleChilds", &DiceAnimController::HandleChilds},   {"RollDiceRed", &DiceAnimController::RollDiceRed},
        {"RollDiceBlue", &DiceAnimController::RollDiceBlue},   {"RollDiceYellow", &DiceAnimController::RollDiceYellow},
        {"RollDiceGreen", &DiceAnimController::RollDiceGreen}, {"CallManager", &DiceAnimController::CallManager},
    };
    return platform::answerFrom(*this, table, name);
}

void DiceAnimController::Awake() {
    if (auto* audio = gameObject().get<platform::AudioSource>(); audio && !AppController::isMusic) audio->mute = true;
}

void DiceAnimController::Start() { tapTarget_ = gameObject().get<platform::TapTarget>(); }

void DiceAnimController::OnEnable() {
    if (DiceGlowAnimator) DiceGlowAnimator->setEnabled(true);
    // This is the dice object's own renderer, not a face child. `at` throws when the index has no
    // sprite, so `diceImg` must be filled before the dice are enabled.
    if (auto* renderer = gameObject().get<platform::SpriteRenderer>())
        renderer->sprite = diceImg.at(static_cast<std::size_t>(firstFaceIndex));
}

void DiceAnimController::OnDisable() {
    if (DiceGlowAnimator) DiceGlowAnimator->setEnabled(false);
    // With no result on show, the next `ShowWhatIsLeft` takes the dice as at rest: both faces
    // untinted and the bonus token hidden.
    hasClicked = false;
}

void DiceAnimController::Update() {
    if (AppController::isDiceReadyToRoll && DiceGlowAnimator) DiceGlowAnimator->setEnabled(true);
    const platform::SceneObject& dice = gameObject();
    // Set every frame, because the factor changes with the colour on turn and with the player's
    // choice.
    if (auto* roll = dice.get<platform::Animator>()) roll->speed = computer_speed::factor();
    if (hasClicked && (firstFaceIndex != shownFirst_ || secondFaceIndex != shownSecond_)) ShowFaces();
    // Stands before the tap check, which leaves the method in nearly every frame, so that played
    // dice dim without a tap.
    ShowWhatIsLeft();
    if (!Utility::isClicked_2D(tapTarget_) || !AppController::isDiceReadyToRoll || AppController::_isDialogue) return;
    if (DiceGlowAnimator) {
        DiceGlowAnimator->gameObject().setLocalScale(kGlowRestScale);
        if (!AppController::sameDiceNumbers) DiceGlowAnimator->setEnabled(false);
    }
    showRolling(dice, true);
    // Clearing the flag makes the dice deaf to a second tap during the roll and keeps the top of
    // `Update` from switching the glow on again.
    AppController::isDiceReadyToRoll = false;
    hasClicked = false;
    if (auto* animator = dice.get<platform::Animator>()) animator->SetTrigger("new");
}

void DiceAnimController::HandleChilds() { showRolling(gameObject(), true); }

// Only makes the dice ready; the roll still waits for the tap that `Update` looks for.
void DiceAnimController::DiceInputClickEvent() { AppController::isDiceReadyToRoll = true; }

void DiceAnimController::Roll() {
    const platform::SceneObject& dice = gameObject();
    if (auto* audio = dice.get<platform::AudioSource>()) audio->Play();
    const int faces = static_cast<int>(diceImg.size());
    const std::array<int, 2> faceIndexes = dice_source::nextRoll(faces);
    firstFaceIndex = faceIndexes[0];
    secondFaceIndex = faceIndexes[1];
    // Indexes count from 0 and values from 1, so index 4 is a five. `ShowWhatIsLeft` relies on
    // this offset to tell an unplayed die.
    AppController::DiceRandomNumber = firstFaceIndex + 1;
    AppController::DiceRandomNUmber2 = secondFaceIndex + 1;
    MatchEvents::emit("roll", [] {
        return MatchEvent{{"colour", colourName(Coin::CurrentTurn)},
                          {"d1", AppController::DiceRandomNumber},
                          {"d2", AppController::DiceRandomNUmber2}};
    });
    showRolling(dice, false);
    ShowFaces();
    hasClicked = true;
    // Leaves the faces on show for half a second at normal speed before the match acts on them.
    Invoke("CallManager", computer_speed::delay(0.5));
}

void DiceAnimController::ShowFaces() {
    setChildSprite(gameObject(), 0, diceImg.at(static_cast<std::size_t>(firstFaceIndex)));
    setChildSprite(gameObject(), 1, diceImg.at(static_cast<std::size_t>(secondFaceIndex)));
    shownFirst_ = firstFaceIndex;
    shownSecond_ = secondFaceIndex;
}

void DiceAnimController::ShowWhatIsLeft() {
    // Dice that are ready for a new roll count as at rest even if an old result is still marked.
    const bool result = hasClicked && !AppController::isDiceReadyToRoll;
    const int first = result ? AppController::DiceRandomNumber : -1;
    const int second = result ? AppController::DiceRandomNUmber2 : -1;
    if (first == leftFirst_ && second == leftSecond_) return;
    leftFirst_ = first;
    leftSecond_ = second;
    // A die is played once its value is no longer its face's: 0, or a bonus put in its place.
    const platform::SceneObject& dice = gameObject();
    // A face index of 4 stays white while its value is 5 and dims when the value turns to 0 or 20.
    // At rest `result` is false, so both go back to white.
    auto tint = [&](std::size_t child, int value, int face) {
        if (auto* renderer = dice.child(child).get<platform::SpriteRenderer>())
            renderer->color = result && value != face + 1 ? kUsedTint : platform::Color::white();
    };
    tint(0, first, firstFaceIndex);
    tint(1, second, secondFaceIndex);
    if (!BonusToken) return;
    std::string bonus;
    // With six face sprites, a value above 6 must be a bonus: 20 and 0 give "+20", while 10 and 20
    // give "+10 +20".
    for (int value : {first, second})
        if (value > static_cast<int>(diceImg.size())) bonus += (bonus.empty() ? "+" : " +") + std::to_string(value);
    BonusToken->SetActive(!bonus.empty());
    if (!bonus.empty()) BonusToken->findChild("Value")->get<platform::TextElement>()->text = bonus;
}

void DiceAnimController::CallManager() {
    platform::engine().SendMessage(core::requireObject(names::kGameManager), "TurnFlowDiceRolled");
}
