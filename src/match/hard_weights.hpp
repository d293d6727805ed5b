#pragma once

#include "match/evaluation.hpp"

namespace ai {

/// The Hard player's weights, as scripts/tune-hard.py last tuned them by self-play.
inline constexpr Weights kTunedWeights{
    .progress = 1.0,
    .yard = -10.0,
    .home = 15.0,
    .column = 5.0,
    .safe = 4.0,
    .blockade = 3.0,
    .risk = 1.0,
    .riskBase = 10.0,
    .noCapture = -20.0,
    .opponents = 0.5,
};

} // namespace ai
