#include "core/utility.hpp"

#include <optional>

#include "platform/camera.hpp"
#include "platform/engine.hpp"

namespace {

using platform::TouchPhase;

/// Whether this frame holds a press: a single touch in the given phase, or the pointer going down. Tested
/// first, as most frames hold none and every control asks every frame.
bool pressNow(TouchPhase touchPhase) {
    const platform::Input& input = platform::engine().input();
    return (input.touchCount() == 1 && input.GetTouch(0).phase == touchPhase) || input.pointerWentDown();
}

/// The world point of this frame's press, when there is a camera to place it.
std::optional<platform::Vec2> pressPoint() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec2 screen = platform::engine().input().pointerPosition();
    const platform::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return platform::Vec2{world.x, world.y};
}

bool queryHits(const platform::TapTarget* target, TouchPhase phase, std::uint32_t layers) {
    Utility::lastClickResult = false;
    if (!pressNow(phase)) return false;
    const auto point = pressPoint();
    if (!point) return false;
    Utility::lastClickResult =
        platform::engine().TapTargetAt(*point, layers) == target && (!target || target->answersCurrentPress());
    return Utility::lastClickResult;
}

} // namespace

bool Utility::isClicked_2D(const platform::TapTarget* target) { return queryHits(target, TouchPhase::Began, ~0u); }

bool Utility::isClicked_2Dlayer(const platform::TapTarget* target, std::uint32_t layers) {
    return queryHits(target, TouchPhase::Began, layers);
}

bool Utility::isClicked_2D(const platform::TapTarget* target, bool) {
    lastClickResult = false;
    if (!pressNow(TouchPhase::Began)) return false;
    const auto point = pressPoint();
    if (!point) return false;
    lastClickResult = target && target->OverlapPoint(*point) && target->answersCurrentPress();
    return lastClickResult;
}

bool Utility::isClickedUp_2D(const platform::TapTarget* target) { return queryHits(target, TouchPhase::Ended, ~0u); }

void Utility::ShowAds() {
    if (showInterstitial) showInterstitial();
}
