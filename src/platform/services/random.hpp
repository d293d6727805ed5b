#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The one seedable random source. The generator and the bounded draw are our own, so the same seed
/// gives the same numbers on every compiler and platform.
class Random {
public:
    void seed(std::uint64_t value);
    /// Uniform integer in [minInclusive, maxExclusive); `channel` names the purpose of the draw so a test
    /// can force the next values of one purpose (the dice) without disturbing the others.
    int range(int minInclusive, int maxExclusive, std::string_view channel = {});
    /// Uniform float in [0, 1).
    float value();
    /// The next draws on `channel` return these values (clamped to the asked range) before random ones.
    void forceNext(std::string_view channel, int value);
    void clearForced();

    /// The generator's whole state, for a saved match to carry on with exactly the same draws.
    using State = std::array<std::uint64_t, 4>;
    State state() const;
    /// Puts back a state from `state()`; an all-zero state (which would only ever draw zeros) is refused.
    bool setState(const State& state);

private:
    std::uint64_t next();
    std::uint64_t state_[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                               0x2545F4914F6CDD1Dull};
    std::map<std::string, std::deque<int>, std::less<>> forced_;
};

Random& random();

} // namespace platform
