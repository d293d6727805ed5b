/*
 * Turns key presses into pointer taps and keeps a marker and the narration in step with them. Each
 * frame first finishes earlier work, lifting a held press or picking a die in a chooser that has
 * opened, then handles new keys, then places the marker and speaks. The list of focusable controls
 * is rebuilt when a key goes down, not stored, so the focused pointer is checked against it before
 * a press and for being alive before the marker is placed.
 */
#include "shell/flow/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/sprite_names.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "core/app_controller.hpp"
#include "core/object_names.hpp"
#include "core/utility.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/narration_sink.hpp"
#include "setup/user_selection.hpp"
#include "shell/flow/focus_speech.hpp"

namespace {

using platform::Key;
using platform::SceneObject;

constexpr int kMarkOrder = 250; // above every dialog
constexpr float kMarkMargin = 0.35f;
constexpr int kChooserWaitFrames = 10;

bool reachable(const SceneObject& object) {
    // The hit point is part of the test because a press is aimed at it; a control without one
    // could take the focus but not be pressed.
    const auto* target = object.get<platform::TapTarget>();
    return target && target->isActiveAndEnabled() && target->focusable && Utility::hitPoint(*target);
}

/// The board's registry, when this scene is a board.
ViewController* boardOf() {
    SceneObject* registry = platform::engine().Find(names::kViewController);
    return registry ? registry->get<ViewController>() : nullptr;
}

/// A person's turn on the board, with no dialog over it.
bool personToPlay(const ViewController* board) {
    return board && !AppController::_isDialogue && !AppController::IsGameOver &&
           UserSelection::seatOf(Coin::CurrentTurn) == PlayerState::User;
}

/// The chooser of the colour on turn that is open, if one is.
SceneObject* openChooser(ViewController& board) {
    // A pawn's first child is its chooser, so each pawn in this list must have at least one child.
    for (SceneObject* pawn : board.CoinsOf(Coin::CurrentTurn))
        if (pawn->child(0).activeInHierarchy()) return &pawn->child(0);
    return nullptr;
}

/// The dice of the person on turn while they wait for a roll.
SceneObject* readyDice(const ViewController* board) {
    if (!personToPlay(board) || !AppController::isDiceReadyToRoll) return nullptr;
    SceneObject* dice = GameManager::Find().DiceOf(Coin::CurrentTurn);
    return dice && dice->activeInHierarchy() && reachable(*dice) ? dice : nullptr;
}

/// What the focus moves over on the board in a person's turn: the open chooser's dice, else the pawns
/// that may move, in pawn order.
std::vector<SceneObject*> boardRing(ViewController& board) {
    std::vector<SceneObject*> ring;
    // An open chooser replaces the pawns entirely. If none of its buttons can be used, the ring
    // returned is empty and focusRing falls back to the other reachable controls.
    if (SceneObject* chooser = openChooser(board)) {
        for (SceneObject* control : chooser->children()) {
            const auto* button = control->get<platform::Button>();
            if (button && button->interactable && reachable(*control)) ring.push_back(control);
        }
        return ring;
    }
    const ViewController::Pawns& pawns = board.CoinsOf(Coin::CurrentTurn);
    // Bounded by both the chosen pawn count and the list's length, so surplus pawns are skipped
    // and a short list is not overrun.
    for (int i = 0; i < AppController::NumOfCoins && i < static_cast<int>(pawns.size()); ++i) {
        SceneObject* pawn = pawns[static_cast<std::size_t>(i)];
        const Coin& coin = *pawn->get<Coin>();
        if ((coin.TakeInput || coin.TakeInput2) && reachable(*pawn)) ring.push_back(pawn);
    }
    return ring;
}

bool contains(const std::vector<SceneObject*>& ring, const SceneObject* object) {
    return std::find(ring.begin(), ring.end(), object) != ring.end();
}

} // namespace

void KeyboardFocus::Start() {
    mark_ = &platform::engine().CreateObject("FocusRing");
    mark_->addComponent<platform::SpriteRenderer>(platform::Sprite{std::string(art::sprite::kUiFocusRing)},
                                                  platform::Vec2{1, 1}, kMarkOrder);
    mark_->SetActive(false);
}

std::vector<SceneObject*> KeyboardFocus::focusRing() const {
    ViewController* board = boardOf();
    if (personToPlay(board)) {
        std::vector<SceneObject*> ring = boardRing(*board);
        if (!ring.empty()) return ring;
    }
    // Every other control a tap could reach, by rows from the top; pawns only ever through the board's ring.
    std::vector<SceneObject*> ring;
    for (SceneObject* object : platform::engine().allObjects())
        if (object != mark_ && !object->get<Coin>() && reachable(*object)) ring.push_back(object);
    // Twice the height, rounded, groups controls into rows half a unit tall, so slight
    // misalignment still reads left to right: heights 2.1 and 1.9 both give row 4. Comparing whole
    // row numbers also keeps the ordering consistent, as std::sort requires; a tolerance on raw
    // heights would not.
    const auto row = [](const SceneObject* o) { return std::lround(o->position().y * 2); };
    std::sort(ring.begin(), ring.end(), [&](const SceneObject* a, const SceneObject* b) {
        if (row(a) != row(b)) return row(a) > row(b);
        return a->position().x < b->position().x;
    });
    return ring;
}

void KeyboardFocus::moveFocus(const std::vector<SceneObject*>& ring, int step) {
    if (ring.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(ring.begin(), ring.end(), focused_);
    // With no focus, or one that has left the ring, a backward step takes the last control and
    // other steps the first. Step 0 leaves a focus that is still in the ring where it is.
    if (at == ring.end()) {
        focused_ = step < 0 ? ring.back() : ring.front();
        return;
    }
    const auto size = static_cast<long>(ring.size());
    // Adding the size before the remainder keeps a backward step from going negative: with 5
    // controls, back from index 0 gives (0 - 1 + 5) % 5 = 4.
    focused_ = ring[static_cast<std::size_t>(((at - ring.begin()) + step + size) % size)];
}

// Sends only the pointer-down and keeps its screen point, so Update can lift at the same place
// even if the control has moved. Without a hit point or a camera nothing is sent and no lift is
// left pending.
void KeyboardFocus::press(SceneObject& control) {
    const auto point = Utility::hitPoint(*control.get<platform::TapTarget>());
    const platform::Camera* camera = platform::Camera::main();
    if (!point || !camera) return;
    const platform::Vec3 screen = camera->WorldToScreenPoint({point->x, point->y, 0});
    platform::engine().input().pointerDown({screen.x, screen.y});
    releaseAt_ = platform::Vec2{screen.x, screen.y};
}

void KeyboardFocus::pickDie(const std::vector<SceneObject*>& ring, int die) {
    ViewController* board = boardOf();
    if (!personToPlay(board)) return;
    const std::string name = die == 1 ? "Die1Button" : "Die2Button";
    if (SceneObject* chooser = openChooser(*board)) {
        // Membership in the ring rules out a die button that is not interactable or not reachable.
        if (SceneObject* button = chooser->findChild(name); button && contains(ring, button)) press(*button);
        return;
    }
    // The fallback ring holds no pawns, so its first entry tells whether this is a list of movable
    // pawns; the Coin read further down depends on that.
    if (ring.empty() || !ring.front()->get<Coin>()) return;
    SceneObject& pawn = contains(ring, focused_) ? *focused_ : *ring.front();
    focused_ = &pawn;
    press(pawn);
    // A pawn on the board opens its chooser first; a pawn in its yard comes out on the tap itself.
    if (pawn.get<Coin>()->CurrentTilePosition >= 1) {
        diePawn_ = &pawn;
        pendingDie_ = die;
        // The frame that lifts the press does not use up a try, since Update handles it in the
        // other branch. The chooser then gets ten checks before the pick is dropped.
        dieFramesLeft_ = kChooserWaitFrames;
    }
}

void KeyboardFocus::showRing() {
    // The object may have been destroyed since the last frame, so the pointer is dropped before
    // its components are read.
    if (focused_ && !platform::engine().isLive(focused_)) focused_ = nullptr;
    // The focus follows a pawn into its chooser as the chooser opens.
    if (focused_ && focused_->get<Coin>() && focused_->child(0).activeInHierarchy())
        for (SceneObject* control : focused_->child(0).children())
            if (const auto* button = control->get<platform::Button>(); button && button->interactable) {
                focused_ = control;
                break;
            }
    const auto* target = focused_ ? focused_->get<platform::TapTarget>() : nullptr;
    const Coin* pawn = focused_ ? focused_->get<Coin>() : nullptr;
    // A pawn keeps the focus only while it may move; a control under a dialog shows none.
    if (!target || !reachable(*focused_) || (pawn && !pawn->TakeInput && !pawn->TakeInput2)) {
        // Only the marker is hidden. The focus is kept, so the marker returns by itself once the
        // control is reachable again, for instance when a dialog closes.
        mark_->SetActive(false);
        return;
    }
    const platform::Vec3 scale = focused_->lossyScale();
    // A circle of radius 0.5 at scale 2 measures 2 by 2, and the margin then makes the marker 2.35
    // by 2.35.
    const platform::Vec2 size = target->shape == platform::TapTarget::Shape::Circle
                                    ? platform::Vec2{2 * target->radius * scale.x, 2 * target->radius * scale.y}
                                    : platform::Vec2{target->size.x * scale.x, target->size.y * scale.y};
    const platform::Vec3 at = focused_->position();
    mark_->setPosition({at.x + target->offset.x * scale.x, at.y + target->offset.y * scale.y, at.z});
    mark_->get<platform::SpriteRenderer>()->size = {size.x + kMarkMargin, size.y + kMarkMargin};
    mark_->SetActive(true);
}

void KeyboardFocus::Update() {
    platform::Input& input = platform::engine().input();
    // Down and up fall in separate frames, as with a real tap. A waiting die pick is held back
    // during the lift, so its press cannot overlap the pawn's.
    if (releaseAt_) {
        input.pointerUp(*releaseAt_);
        releaseAt_.reset();
    } else if (diePawn_) {
        SceneObject& chooser = diePawn_->child(0);
        SceneObject* button =
            chooser.activeInHierarchy() ? chooser.findChild(pendingDie_ == 1 ? "Die1Button" : "Die2Button") : nullptr;
        if (button && button->get<platform::Button>()->interactable) {
            press(*button);
            diePawn_ = nullptr;
        } else if (--dieFramesLeft_ <= 0) {
            diePawn_ = nullptr;
        }
    }
    // An older press has just been lifted above, so a press still pending here is one the die pick
    // made this frame; a second one would overwrite its release point.
    if (input.anyKeyWentDown() && !releaseAt_) {
        const std::vector<SceneObject*> ring = focusRing();
        SceneObject* dice = readyDice(boardOf());
        if (input.keyWentDown(Key::Tab) || input.keyWentDown(Key::Down) || input.keyWentDown(Key::Right)) {
            moveFocus(ring, 1);
            // Forgetting the last phrase gets the move spoken even when the new control reads the
            // same as the old one.
            spoken_.clear();
        } else if (input.keyWentDown(Key::BackTab) || input.keyWentDown(Key::Up) || input.keyWentDown(Key::Left)) {
            moveFocus(ring, -1);
            // The order of these branches decides what Enter does: it presses the focused control
            // if that is in the ring, else rolls dice that are ready, else puts the focus on the
            // first control.
            spoken_.clear();
        } else if (input.keyWentDown(Key::Enter) && contains(ring, focused_)) press(*focused_);
        else if ((input.keyWentDown(Key::Space) || input.keyWentDown(Key::Enter)) && dice) press(*dice);
        else if (input.keyWentDown(Key::Enter)) moveFocus(ring, 0);
        else if (input.keyWentDown(Key::Digit1) || input.keyWentDown(Key::Digit2))
            pickDie(ring, input.keyWentDown(Key::Digit1) ? 1 : 2);
    }
    // The marker test matters when the focus has just become null: showRing must run once more to
    // hide it.
    if (focused_ || mark_->activeSelf()) showRing();
    announce();
}

void KeyboardFocus::announce() {
    if (!focused_ || !mark_->activeSelf()) {
        spoken_.clear();
        return;
    }
    std::string said = focusSpeech(*focused_);
    // The phrase is stored as it is spoken, so an unchanged control stays silent in later frames.
    if (said != spoken_) platform::narrate(spoken_ = std::move(said));
}
