/*
 * Answers whether this frame's press landed on a given tap target, and finds points where such a
 * press would land. The tests first look for a press, then turn the pointer position into a world
 * point through the main camera, and only then query targets. Each test also stores its answer in
 * the shared `lastClickResult`, which the next test overwrites.
 */
#include "core/utility.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"

namespace {

using platform::TouchPhase;

/// Whether this frame holds a press: a single touch in the given phase, or the pointer going down. Tested
/// first, as most frames hold none and every control asks every frame.
bool pressNow(TouchPhase touchPhase) {
    const platform::Input& input = platform::engine().input();
    // Two or more touches fail the first half; the pointer going down counts whatever phase was
    // asked for.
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
    // Cleared first, so the early returns below leave false rather than the previous test's
    // answer.
    Utility::lastClickResult = false;
    if (!pressNow(phase)) return false;
    const auto point = pressPoint();
    if (!point) return false;
    // A null target matches when the query returns null, and then `answersCurrentPress` is not
    // called.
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

std::optional<platform::Vec2> Utility::hitPoint(const platform::TapTarget& target) {
    const platform::Vec3 centre = target.gameObject().position();
    const platform::Vec3 scale = target.gameObject().lossyScale();
    // The rings should fit inside the shape, so a box uses half its shorter scaled side: 4 by 2
    // gives 1.
    const float reach = target.shape == platform::TapTarget::Shape::Circle
                            ? target.radius * scale.x
                            : 0.5f * std::min(target.size.x * scale.x, target.size.y * scale.y);
    const platform::Vec2 middle{centre.x + target.offset.x * scale.x, centre.y + target.offset.y * scale.y};
    if (platform::engine().TapTargetAt(middle) == &target) return middle;
    // The diagonals use 0.7 because 0.49 + 0.49 is 0.98, which keeps them just inside the unit
    // circle.
    constexpr std::array<platform::Vec2, 8> directions{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};
    for (float share : {0.5f, 0.85f})
        for (const platform::Vec2& d : directions) {
            const platform::Vec2 at{middle.x + d.x * reach * share, middle.y + d.y * reach * share};
            if (platform::engine().TapTargetAt(at) == &target) return at;
        }
    // Neither the middle nor any of the 16 ring points lands on the target.
    return std::nullopt;
}

void Utility::ShowAds() {
    if (showInterstitial) showInterstitial();
}
