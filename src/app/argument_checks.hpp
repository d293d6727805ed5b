#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A whole decimal number from `min` to `max` and nothing else: no sign, no spaces, no suffix.
std::optional<std::uint64_t> parseWholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max);

/// The name in `names` nearest to `typed` by edit distance, when it is near enough to be what was meant.
std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& names);
