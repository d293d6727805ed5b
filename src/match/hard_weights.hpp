#pragma once

#include "match/evaluation.hpp"

namespace ai {

/// The Hard player's weights, as scripts/tune-hard.py last tuned them by self-play.
inline constexpr Weights kTunedWeights{
    .progress = 1.500,
    .yard = -15.000,
    .home = 15.000,
    .column = 2.500,
    .safe = 4.000,
    .blockade = 3.000,
    .risk = 0.500,
    .riskBase = 10.000,
    .noCapture = -20.000,
    .opponents = 0.500,
};

} // namespace ai
