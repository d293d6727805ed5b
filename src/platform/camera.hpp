#pragma once

#include "platform/component.hpp"
#include "platform/vec.hpp"

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

/// What the game asks of the screen, with its defaults.
struct ScreenRequests {
    int targetFrameRate = 60;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

/// The drawable area in pixels (the letterboxed viewport on a desktop window), and screen settings
/// the game may ask for.
struct Screen {
    static inline int width = 720;
    static inline int height = 1280;
    using Orientation = ScreenOrientation;
    static inline ScreenRequests requested;
    static constexpr int& targetFrameRate = requested.targetFrameRate;
    static constexpr Orientation& orientation = requested.orientation;
};

/// Orthographic camera. The main camera is the object tagged "MainCamera".
class Camera : public Component {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr float kPortraitAspect = 0.5625f;

    float orthographicSize = 17.7777786f; // half the view height in world units: 36 pixels a unit at design size
    float aspect = kPortraitAspect;
    Color backgroundColor = Color::rgb(0x1b2433);

    /// Screen pixels (origin bottom-left) to world; z is kept.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World to screen pixels (origin bottom-left).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    static Camera* main();
};

} // namespace platform
