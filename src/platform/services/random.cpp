/*
 * Four 64-bit words hold the generator's state, which each raw draw advances; bounded integers and
 * floats are derived from those draws. Seeding expands one number into the four words. Values
 * forced for a channel are served first, without advancing the state, so the sequence behind them
 * is not disturbed.
 */
#include "platform/services/random.hpp"

#include <algorithm>

namespace platform {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

void Random::seed(std::uint64_t value) {
    for (auto& word : state_) word = splitMix(value);
    forced_.clear();
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive, std::string_view channel) {
    // An empty range returns before anything is drawn or taken from the forced values; a span of 0
    // would divide by zero below.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (!channel.empty()) {
        auto it = forced_.find(channel);
        if (it != forced_.end() && !it->second.empty()) {
            const int v = it->second.front();
            it->second.pop_front();
            return std::clamp(v, minInclusive, maxExclusive - 1);
        }
    }
    // Rejection sampling keeps the draw unbiased for every span.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The largest multiple of span that fits: for span 6 the top four raw values are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t x = next();
    while (x >= limit) x = next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

void Random::forceNext(std::string_view channel, int value) { forced_[std::string(channel)].push_back(value); }

void Random::clearForced() { forced_.clear(); }

Random::State Random::state() const { return {state_[0], state_[1], state_[2], state_[3]}; }

bool Random::setState(const State& state) {
    if (std::all_of(state.begin(), state.end(), [](std::uint64_t word) { return word == 0; })) return false;
    std::copy(state.begin(), state.end(), state_);
    return true;
}

Random& random() {
    static Random source;
    return source;
}

} // namespace platform
