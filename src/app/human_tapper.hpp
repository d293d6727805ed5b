#pragma once

#include <cstdint>
#include <optional>

#include "platform/random.hpp"
#include "platform/vec.hpp"

/// Plays every human seat of a match as a person would: it watches what the board shows (the ready
/// dice, the blinking pawns, an open die chooser), waits a human-like pause, then taps one of the things
/// offered, chosen at random, through the engine's input. It never calls into the game.
///
/// Call `Update` once before every frame.
class HumanTapper {
public:
    /// Shortest and longest pause, in seconds of app time, before a tap.
    static constexpr double kMinPause = 0.4;
    static constexpr double kMaxPause = 1.5;

    /// Seeded from the game's random source, so a seeded run taps the same way every time.
    HumanTapper();
    explicit HumanTapper(std::uint64_t seed);

    void Update();

    /// Taps made so far.
    long long taps() const { return taps_; }

private:
    /// What is on offer to the colour on turn, as a cheap fingerprint: 0 when nothing is.
    unsigned offered() const;
    /// A point on one of the offered controls, chosen at random, where a tap would hit it; nothing
    /// when no offered control can be hit.
    std::optional<platform::Vec2> chooseTap();
    double drawPause();

    platform::Random random_;
    unsigned seen_ = 0;           // the offer the pause is running for
    std::optional<double> tapAt_; // app time of the next tap
    bool fingerDown_ = false;
    platform::Vec2 fingerAt_{};
    long long taps_ = 0;
};
