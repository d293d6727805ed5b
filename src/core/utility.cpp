#include "core/utility.hpp"

#include <optional>

#include "platform/camera.hpp"
#include "platform/engine.hpp"

namespace {

using platform::TouchPhase;

/// The world point of the press when the press condition holds, else nothing.
std::optional<platform::Vec2> pressPoint(TouchPhase touchPhase) {
    const platform::Input& input = platform::engine().input();
    const bool touchPress = input.touchCount() == 1 && input.GetTouch(0).phase == touchPhase;
    if (!touchPress && !input.pointerWentDown()) return std::nullopt;
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return std::nullopt;
    const platform::Vec2 screen = input.pointerPosition();
    const platform::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return platform::Vec2{world.x, world.y};
}

bool queryHits(const platform::TapTarget* target, TouchPhase phase, std::uint32_t layers) {
    Utility::lastClickResult = false;
    const auto point = pressPoint(phase);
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
    const auto point = pressPoint(TouchPhase::Began);
    if (!point) return false;
    lastClickResult = target && target->OverlapPoint(*point) && target->answersCurrentPress();
    return lastClickResult;
}

bool Utility::isClickedUp_2D(const platform::TapTarget* target) { return queryHits(target, TouchPhase::Ended, ~0u); }

void Utility::ShowAds() {
    if (showInterstitial) showInterstitial();
}
