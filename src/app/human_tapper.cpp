/*
 * Plays the human seats of a match by sending touches to the engine's input. Update is meant to
 * run once per frame: it sums up what can be tapped as a bit mask, waits a random pause after that
 * mask changes, then presses one of the possible spots, and lifts the finger on its next call. The
 * choice of spot is made only when the pause is over, from the board as it is then. Pauses and
 * choices come from the tapper's own generator, so they take no numbers from the one the game
 * shares.
 */
#include "app/human_tapper.hpp"

#include <algorithm>
#include <string>

#include "board/button_scripts.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/object_names.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "setup/user_selection.hpp"
#include "shell/dialogs/exit_dialogue.hpp"

namespace {

// An object that is missing a target, disabled, or without a point that can be hit adds nothing,
// so the offers may stay empty.
void addIfHittable(std::vector<platform::Vec2>& offers, const platform::SceneObject& object) {
    const auto* target = object.get<platform::TapTarget>();
    if (!target || !target->isActiveAndEnabled()) return;
    if (auto at = Utility::hitPoint(*target)) offers.push_back(*at);
}

/// Where a person taps a blinking pawn: its middle, which reaches a marked pawn even under another
/// pawn; else, with something other than a pawn on top, a point where it shows.
void addPawnSpot(std::vector<platform::Vec2>& offers, const platform::SceneObject& pawn) {
    const platform::Vec3 middle = pawn.position();
    const platform::TapTarget* top = platform::engine().TapTargetAt({middle.x, middle.y});
    if (top && top->gameObject().get<Coin>()) offers.push_back({middle.x, middle.y});
    else addIfHittable(offers, pawn);
}

/// The close controls of the open dialogs.
std::vector<const platform::SceneObject*> closeControls() {
    std::vector<const platform::SceneObject*> controls;
    for (const platform::SceneObject* object : platform::engine().allObjects()) {
        const auto* close = object->get<ExitDialogue>();
        if (close && close->Istrue && close->isActiveAndEnabled() && close->Dialogue &&
            close->Dialogue->activeInHierarchy())
            controls.push_back(object);
    }
    return controls;
}

} // namespace

// Takes a single number from the shared generator as its seed, so seeding that generator also
// fixes the taps.
HumanTapper::HumanTapper() : HumanTapper(static_cast<std::uint64_t>(platform::random().range(0, 1 << 30, "tapper"))) {}

HumanTapper::HumanTapper(std::uint64_t seed) { random_.seed(seed); }

// Draws one of 1001 evenly spaced pauses, both ends included: 0 gives kMinPause, 500 the midpoint
// and 1000 kMaxPause.
double HumanTapper::drawPause() {
    constexpr int kSteps = 1000;
    return kMinPause + (kMaxPause - kMinPause) * random_.range(0, kSteps + 1) / kSteps;
}

bool HumanTapper::findBoard() {
    if (manager_) return true;
    platform::Engine& engine = platform::engine();
    platform::SceneObject* registry = engine.Find(names::kViewController);
    platform::SceneObject* manager = engine.Find(names::kGameManager);
    camera_ = platform::Camera::main();
    // Until the board is there, this fails and the next Update tries again.
    if (!registry || !manager || !camera_) return false;
    for (PawnType colour : kPlayOrder) {
        ColourView& view = pawns_[static_cast<std::size_t>(colour)];
        const ViewController::Pawns& pawns = registry->get<ViewController>()->CoinsOf(colour);
        for (std::size_t i = 0; i < pawns.size(); ++i)
            view[i] = {pawns[i], pawns[i]->get<platform::Animator>(), &pawns[i]->child(0)};
    }
    // Set last, as it marks the lookup as complete. Nothing is looked up again after this, so a
    // tapper serves one loading of the board.
    manager_ = manager->get<GameManager>();
    return true;
}

const HumanTapper::ColourView& HumanTapper::onTurn() const {
    return pawns_[static_cast<std::size_t>(Coin::CurrentTurn)];
}

platform::SceneObject* HumanTapper::readyDice() const {
    if (!AppController::isDiceReadyToRoll) return nullptr;
    platform::SceneObject* dice = manager_->DiceOf(Coin::CurrentTurn);
    return dice && dice->activeInHierarchy() ? dice : nullptr;
}

// Bits 0 to 3 are open choosers, bits 4 to 7 blinking pawns and bit 8 the dice. Pawns 0 and 2
// blinking give 16 + 64 = 80; the dice alone give 256; 0 means there is nothing to tap.
unsigned HumanTapper::offered() const {
    unsigned mask = 0;
    const ColourView& view = onTurn();
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (view[i].chooser->activeInHierarchy()) mask |= 1u << i;
        if (view[i].blink->isActiveAndEnabled()) mask |= 1u << (4 + i);
    }
    if (readyDice()) mask |= 1u << 8;
    return mask;
}

std::optional<platform::Vec2> HumanTapper::chooseTap() {
    std::vector<platform::Vec2> offers;
    if (AppController::_isDialogue) {
        // A dialog that opened by itself (the rate-us prompt) is closed, as a person would.
        for (const platform::SceneObject* control : closeControls()) addIfHittable(offers, *control);
        // Returns even when no close control was found, so nothing behind an open dialog is
        // tapped.
        return pick(offers);
    }
    // Most specific first: the controls of an open die chooser, then blinking pawns, then the dice.
    const ColourView& view = onTurn();
    for (const PawnView& pawn : view) {
        if (!pawn.chooser->activeInHierarchy()) continue;
        for (const platform::SceneObject* control : pawn.chooser->children()) {
            const auto* button = control->get<platform::Button>();
            if (control->get<ButtonScripts>() && button && button->interactable) addIfHittable(offers, *control);
        }
    }
    if (offers.empty())
        for (const PawnView& pawn : view)
            if (pawn.blink->isActiveAndEnabled()) addPawnSpot(offers, *pawn.pawn);
    if (offers.empty())
        if (platform::SceneObject* dice = readyDice()) addIfHittable(offers, *dice);
    return pick(offers);
}

// Each offer is equally likely; the upper bound of range is exclusive, which keeps the index
// inside the list.
std::optional<platform::Vec2> HumanTapper::pick(const std::vector<platform::Vec2>& offers) {
    if (offers.empty()) return std::nullopt;
    return offers[static_cast<std::size_t>(random_.range(0, static_cast<int>(offers.size())))];
}

void HumanTapper::touch(bool down, platform::Vec2 world) {
    const platform::Vec3 screen = camera_->WorldToScreenPoint({world.x, world.y, 0});
    if (down) platform::engine().input().touchDown(0, {screen.x, screen.y});
    else platform::engine().input().touchUp(0, {screen.x, screen.y});
    // The world position is kept so that the finger is lifted where it was put down.
    fingerDown_ = down;
    fingerAt_ = world;
}

void HumanTapper::Update() {
    if (!findBoard()) return;
    // A press is finished before anything else is considered, so two presses never follow each
    // other without a release.
    if (fingerDown_) {
        touch(false, fingerAt_);
        return;
    }
    unsigned offer = 0;
    if (AppController::_isDialogue) offer = kDialogOpen;
    else if (UserSelection::seatOf(Coin::CurrentTurn) == PlayerState::User) offer = offered();
    // Overrides an open dialog as well, so the dialog at the end of the match is left alone.
    if (AppController::IsGameOver) offer = 0;
    const double now = platform::engine().clock().time;
    if (offer != seen_) {
        // Something new is on offer: look at it for a while before tapping.
        seen_ = offer;
        // A change during the wait starts a new one: dice offered at 10.0 s with a pause of 0.8 s
        // are due at 10.8 s, but if the mask changes at 10.5 s the new pause counts from there.
        tapAt_ = offer ? std::optional<double>(now + drawPause()) : std::nullopt;
        return;
    }
    if (!tapAt_ || now < *tapAt_) return;
    // Whether the tap lands or not, the next look starts afresh.
    seen_ = 0;
    // With the mask forgotten, an offer that is still there looks new on a later call and gets a
    // fresh pause, so a tap without effect is tried again.
    tapAt_.reset();
    if (const auto at = chooseTap()) {
        touch(true, *at);
        ++taps_;
    }
}
