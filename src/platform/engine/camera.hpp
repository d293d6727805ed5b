#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// How the game lays its screens out: the portrait design (720 × 1280) or the landscape one (1280 × 720).
enum class Arrangement { Portrait, Landscape };

/// The arrangement for an output of this size: landscape once the output is wider than 1 : 1.2, so
/// portrait phones keep the portrait design and tablets, desktops and phones held sideways get the other.
Arrangement arrangementFor(int outputWidth, int outputHeight);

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

    /// The drawable area is letterboxed to one of the two designs, so its shape tells which is in force.
    static Arrangement arrangement() { return width > height ? Arrangement::Landscape : Arrangement::Portrait; }
    /// The size in pixels of the design in force: 720 × 1280, or 1280 × 720 in landscape.
    static float designWidth() { return arrangement() == Arrangement::Landscape ? 1280.0f : 720.0f; }
    static float designHeight() { return arrangement() == Arrangement::Landscape ? 720.0f : 1280.0f; }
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

    /// Half the view's width and height in world units. In the landscape arrangement the design lies on
    /// its side: the same view with width and height exchanged.
    Vec2 halfExtents() const;

    /// Screen pixels (origin bottom-left) to world; z is kept.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World to screen pixels (origin bottom-left).
    Vec3 WorldToScreenPoint(Vec3 world) const;

    static Camera* main();
};

} // namespace platform
