/*
 * Produces samples in floating point (noise, silence, a table-backed sine, a triangle wave) along
 * with note frequencies, and toPcm turns a finished signal into 16-bit integers.
 */
#include "art/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {

// Xorshift maps zero to zero for ever, so the constructor's `seed | 1u` is what keeps the noise
// running.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f);
}

const std::array<float, kSineSize + 1> kSineTable = [] {
    std::array<float, kSineSize + 1> t{};
    for (std::size_t i = 0; i <= kSineSize; ++i)
        t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSineSize));
    return t;
}();

float triangle(double phase) {
    const double f = detail::fraction(phase);
    // Starts at -1, crosses 0 at a quarter cycle and peaks at 1 at half.
    return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<std::int16_t> toPcm(const std::vector<float>& signal, float peak) {
    float loudest = 0;
    for (float s : signal) loudest = std::max(loudest, std::fabs(s));
    // An all-zero signal gets gain 0 instead of a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0.0f;
    std::vector<std::int16_t> out(signal.size());
    std::transform(signal.begin(), signal.end(), out.begin(), [gain](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

} // namespace art::synth
