#pragma once

#include <cstdint>
#include <optional>

#include "core/app_state.hpp"
#include "platform/engine/tap_target.hpp"

/// The tap tests every control uses: did a press begin in this frame on the caller's own tap target?
class Utility {
public:
    static constexpr bool& lastClickResult = core::appState.lastClickResult;

    static bool isClicked_2D(const platform::TapTarget* target);
    static bool isClicked_2Dlayer(const platform::TapTarget* target, std::uint32_t layers);
    /// The target's own point test: true even when another target lies above it. `flag` is not used.
    static bool isClicked_2D(const platform::TapTarget* target, bool flag);
    /// Counts a touch that ended, or the pointer going down.
    static bool isClickedUp_2D(const platform::TapTarget* target);

    /// A world point where a tap would land on `target` rather than on something above it: its centre,
    /// or else a point on one of two rings inside it; nothing when all of it is covered.
    static std::optional<platform::Vec2> hitPoint(const platform::TapTarget& target);

    /// Asks the advert controller for an interstitial.
    static void ShowAds();
    /// The live advert controller's interstitial call; it sets this while it lives, so code below the shell
    /// can ask for adverts without knowing the controller.
    static inline bool (*showInterstitial)() = nullptr;
};
