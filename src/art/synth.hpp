#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Building blocks shared by the sound effects and the music: all in floats at a fixed rate, then PCM.
namespace art::synth {

inline constexpr int kRate = 44100;

/// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    float next();

private:
    std::uint32_t state_;
};

std::vector<float> silence(float seconds);
namespace detail {
// The fractional part; whole cycles are dropped by truncation, which is far cheaper than floor.
inline double fraction(double phase) {
    const double f = phase - static_cast<double>(static_cast<std::int64_t>(phase));
    return f < 0 ? f + 1 : f;
}
} // namespace detail

inline constexpr std::size_t kSineSize = 4096;
extern const std::array<float, kSineSize + 1> kSineTable; // one cycle and its first value again

/// A sine's value at `phase` cycles, from a table with linear interpolation (within 1e-6 of std::sin).
inline float sine(double phase) {
    const double f = detail::fraction(phase) * kSineSize;
    const auto i = std::min(static_cast<std::size_t>(f), kSineSize - 1);
    const auto frac = static_cast<float>(f - static_cast<double>(i));
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * frac;
}

/// A running sine at a fixed frequency: one table look-up per sample, the phase kept in [0, 1).
class Oscillator {
public:
    explicit Oscillator(double hz) : step_(static_cast<float>(hz / kRate)) {}
    float next() {
        const float f = phase_ * static_cast<float>(kSineSize);
        const auto i = std::min(static_cast<std::size_t>(f), kSineSize - 1);
        const float value = kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * (f - static_cast<float>(i));
        phase_ += step_;
        if (phase_ >= 1.0f) phase_ -= 1.0f;
        return value;
    }
    float phase() const { return phase_; }

private:
    float step_, phase_ = 0;
};

/// A triangle's value at `phase` cycles.
float triangle(double phase);
/// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(int midi);
/// Scales the signal so its loudest sample sits at `peak` (0 to 1) and converts it to 16-bit PCM.
std::vector<std::int16_t> toPcm(const std::vector<float>& signal, float peak);

/// The background loop, exactly a whole number of bars long and seamless when repeated.
std::vector<float> backgroundMusic();

} // namespace art::synth
