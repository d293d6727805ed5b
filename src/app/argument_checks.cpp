/*
 * Parses bounded whole numbers strictly and looks up the nearest name for a mistyped one. Both
 * answer with an empty optional, leaving the wording of the error to the caller.
 */
#include "app/argument_checks.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>

std::optional<std::uint64_t> parseWholeNumber(std::string_view text, std::uint64_t min, std::uint64_t max) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports overflow as an error, takes no sign for an unsigned value and stops at
    // the first non-digit: "-1" fails on error, "12x" on stop.
    if (text.empty() || error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
    return value;
}

namespace {

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // row[j] still holds the previous row's value here, and diagonal the one to its left,
            // saved before it was overwritten.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::optional<std::string> nearestName(std::string_view typed, const std::vector<std::string>& names) {
    std::optional<std::string> best;
    // A third of the name may be wrong: "--mtaches" and "--seat" are found, "--x" suggests nothing.
    std::size_t bestDistance = std::max<std::size_t>(1, typed.size() / 3) + 1;
    // Of equally near names the first stays, because only a smaller distance replaces it.
    for (const std::string& name : names) {
        if (const std::size_t d = editDistance(typed, name); d < bestDistance) {
            bestDistance = d;
            best = name;
        }
    }
    return best;
}
