#include "app/hard_weights_setting.hpp"

#include <charconv>
#include <cstdlib>
#include <string>

#include "match/computer_levels.hpp"
#include "platform/log.hpp"

std::optional<ai::Weights> parseHardWeights(std::string_view text) {
    std::array<double, ai::kWeightNames.size()> list{};
    std::size_t count = 0;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (count < list.size()) {
        const auto [next, error] = std::from_chars(at, end, list[count]);
        if (error != std::errc{} || next == at) return std::nullopt;
        ++count;
        at = next;
        if (at == end) break;
        if (*at++ != ',') return std::nullopt;
    }
    if (count != list.size() || at != end) return std::nullopt;
    return ai::weightsFrom(list);
}

void applyHardWeightsSetting() {
    const char* value = std::getenv("TABLORIX_HARD_WEIGHTS");
    if (!value) return;
    if (const auto weights = parseHardWeights(value)) ai::hardWeights() = *weights;
    else
        platform::logWarning("computer",
                             "TABLORIX_HARD_WEIGHTS takes ten comma-separated numbers; the tuned weights play");
}
