#pragma once

#include <optional>
#include <string_view>

#include "match/evaluation.hpp"

/// The tuning script tries weights for the Hard player through `TABLORIX_HARD_WEIGHTS`: ten numbers,
/// comma-separated, in the order of `ai::kWeightNames`.
std::optional<ai::Weights> parseHardWeights(std::string_view text);
/// Sets the Hard player's weights from the environment when it names them; a damaged value keeps the
/// tuned weights and logs one warning.
void applyHardWeightsSetting();
