#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/scene_object.hpp"
#include "platform/engine/vec.hpp"
#include "platform/services/random.hpp"

class GameManager;
namespace platform {
class Animator;
class Camera;
} // namespace platform

/// Plays every human seat of a match as a person would: it watches what the board shows (the ready
/// dice, the blinking pawns, an open die chooser, a dialog that opened by itself), waits a human-like
/// pause, then taps one of the things offered, chosen at random, through the engine's input. It never
/// calls into the game. Dialogs are closed whoever is on turn: the person holds the device.
///
/// Call `Update` once before every frame. A tapper serves one match: make a new one after the board
/// scene has been loaded.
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
    /// What the tapper watches of one pawn.
    struct PawnView {
        platform::SceneObject* pawn = nullptr;
        const platform::Animator* blink = nullptr;
        const platform::SceneObject* chooser = nullptr;
    };
    using ColourView = std::array<PawnView, 4>;

    /// Looks the board up once; false while there is none.
    bool findBoard();
    const ColourView& onTurn() const;
    platform::SceneObject* readyDice() const;
    /// What is on offer to the colour on turn, as a cheap fingerprint: 0 when nothing is.
    unsigned offered() const;
    /// A point on one of the offered controls, chosen at random, where a tap would hit it; nothing
    /// when no offered control can be hit.
    std::optional<platform::Vec2> chooseTap();
    std::optional<platform::Vec2> pick(const std::vector<platform::Vec2>& offers);
    double drawPause();
    void touch(bool down, platform::Vec2 world);

    static constexpr unsigned kDialogOpen = 1u << 9;

    std::array<ColourView, 4> pawns_{}; // by PawnType value
    GameManager* manager_ = nullptr;
    const platform::Camera* camera_ = nullptr;
    platform::Random random_;
    unsigned seen_ = 0;           // the offer the pause is running for
    std::optional<double> tapAt_; // app time of the next tap
    bool fingerDown_ = false;
    platform::Vec2 fingerAt_{};
    long long taps_ = 0;
};
