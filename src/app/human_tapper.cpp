#include "app/human_tapper.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/button_scripts.hpp"
#include "board/coin.hpp"
#include "board/view_controller.hpp"
#include "match/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/animator.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/tap_target.hpp"
#include "platform/ui.hpp"
#include "setup/user_selection.hpp"
#include "shell/exit_dialogue.hpp"

namespace {

/// A point where a tap would land on `target` rather than on something above it: its centre, or else
/// a point of a ring inside it.
std::optional<platform::Vec2> hitPoint(const platform::TapTarget& target) {
    const platform::Vec3 centre = target.gameObject().position();
    const platform::Vec3 scale = target.gameObject().lossyScale();
    const float reach = target.shape == platform::TapTarget::Shape::Circle
                            ? target.radius * scale.x
                            : 0.5f * std::min(target.size.x * scale.x, target.size.y * scale.y);
    constexpr std::array<platform::Vec2, 9> directions{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                                        {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};
    for (float share : {0.f, 0.5f, 0.85f}) {
        for (const platform::Vec2& d : directions) {
            const platform::Vec2 at{centre.x + target.offset.x * scale.x + d.x * reach * share,
                                    centre.y + target.offset.y * scale.y + d.y * reach * share};
            if (platform::engine().TapTargetAt(at) == &target) return at;
            if (share == 0.f) break; // the centre is one point
        }
    }
    return std::nullopt;
}

void addIfHittable(std::vector<platform::Vec2>& offers, const platform::SceneObject& object) {
    const auto* target = object.get<platform::TapTarget>();
    if (!target || !target->isActiveAndEnabled()) return;
    if (auto at = hitPoint(*target)) offers.push_back(*at);
}

bool blinking(const platform::SceneObject& pawn) {
    const auto* blink = pawn.get<platform::Animator>();
    return pawn.activeInHierarchy() && blink && blink->enabled();
}

/// The close controls of the open dialogs.
std::vector<const platform::SceneObject*> closeControls() {
    std::vector<const platform::SceneObject*> controls;
    for (const platform::SceneObject* object : platform::engine().allObjects()) {
        const auto* close = object->get<ExitDialogue>();
        if (close && close->Istrue && close->isActiveAndEnabled() && close->Dialogue && close->Dialogue->activeInHierarchy())
            controls.push_back(object);
    }
    return controls;
}

} // namespace

HumanTapper::HumanTapper() : HumanTapper(static_cast<std::uint64_t>(platform::random().range(0, 1 << 30, "tapper"))) {}

HumanTapper::HumanTapper(std::uint64_t seed) { random_.seed(seed); }

double HumanTapper::drawPause() {
    constexpr int kSteps = 1000;
    return kMinPause + (kMaxPause - kMinPause) * random_.range(0, kSteps + 1) / kSteps;
}

bool HumanTapper::findBoard() {
    if (!registry_) {
        platform::SceneObject* registry = platform::engine().Find("ViewController");
        platform::SceneObject* manager = platform::engine().Find("GameManager");
        if (!registry || !manager) return false;
        registry_ = registry->get<ViewController>();
        manager_ = manager->get<GameManager>();
    }
    return true;
}

ViewController::Pawns* HumanTapper::pawnsOnTurn() {
    return findBoard() ? &registry_->CoinsOf(Coin::CurrentTurn) : nullptr;
}

platform::SceneObject* HumanTapper::diceOnTurn() {
    if (!AppController::isDiceReadyToRoll || !findBoard()) return nullptr;
    platform::SceneObject* dice = manager_->DiceOf(Coin::CurrentTurn);
    return dice && dice->activeInHierarchy() ? dice : nullptr;
}

unsigned HumanTapper::offered() {
    ViewController::Pawns* pawns = pawnsOnTurn();
    if (!pawns) return 0;
    unsigned mask = 0;
    for (std::size_t i = 0; i < pawns->size(); ++i) {
        const platform::SceneObject& pawn = *(*pawns)[i];
        if (pawn.child(0).activeInHierarchy()) mask |= 1u << i;
        if (blinking(pawn)) mask |= 1u << (4 + i);
    }
    if (diceOnTurn()) mask |= 1u << 8;
    return mask;
}

std::optional<platform::Vec2> HumanTapper::chooseTap() {
    std::vector<platform::Vec2> offers;
    if (AppController::_isDialogue) {
        // A dialog that opened by itself (the rate-us prompt) is closed, as a person would.
        for (const platform::SceneObject* control : closeControls()) addIfHittable(offers, *control);
        return pick(offers);
    }
    ViewController::Pawns* pawns = pawnsOnTurn();
    if (!pawns) return std::nullopt;
    // Most specific first: the controls of an open die chooser, then blinking pawns, then the dice.
    for (platform::SceneObject* pawn : *pawns) {
        const platform::SceneObject& chooser = pawn->child(0);
        if (!chooser.activeInHierarchy()) continue;
        for (platform::SceneObject* control : chooser.children()) {
            const auto* button = control->get<platform::Button>();
            if (control->get<ButtonScripts>() && button && button->interactable) addIfHittable(offers, *control);
        }
    }
    if (offers.empty())
        for (platform::SceneObject* pawn : *pawns)
            if (blinking(*pawn)) addIfHittable(offers, *pawn);
    if (offers.empty())
        if (platform::SceneObject* dice = diceOnTurn()) addIfHittable(offers, *dice);
    return pick(offers);
}

std::optional<platform::Vec2> HumanTapper::pick(const std::vector<platform::Vec2>& offers) {
    if (offers.empty()) return std::nullopt;
    return offers[static_cast<std::size_t>(random_.range(0, static_cast<int>(offers.size())))];
}

void HumanTapper::Update() {
    platform::Engine& engine = platform::engine();
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    if (fingerDown_) {
        const platform::Vec3 screen = camera->WorldToScreenPoint({fingerAt_.x, fingerAt_.y, 0});
        engine.input().touchUp(0, {screen.x, screen.y});
        fingerDown_ = false;
        return;
    }
    const bool humanTurn = UserSelection::SeatOf(Coin::CurrentTurn) == PlayerState::User;
    unsigned offer = 0;
    if (AppController::_isDialogue) offer = kDialogOpen;
    else if (humanTurn) offer = offered();
    if (AppController::IsGameOver) offer = 0;
    const double now = engine.clock().time;
    if (offer != seen_) {
        // Something new is on offer: look at it for a while before tapping.
        seen_ = offer;
        tapAt_ = offer ? std::optional<double>(now + drawPause()) : std::nullopt;
        return;
    }
    if (!tapAt_ || now < *tapAt_) return;
    // Whether the tap lands or not, the next look starts afresh.
    seen_ = 0;
    tapAt_.reset();
    const auto at = chooseTap();
    if (!at) return;
    const platform::Vec3 screen = camera->WorldToScreenPoint({at->x, at->y, 0});
    engine.input().touchDown(0, {screen.x, screen.y});
    fingerDown_ = true;
    fingerAt_ = *at;
    ++taps_;
}
