/*
 * Turns an environment variable into the Hard player's weights, all or nothing: the parser gives
 * back a full set or nullopt, and only a full set replaces the weights in force.
 */
#include "app/hard_weights_setting.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "match/computer_levels.hpp"
#include "platform/services/log.hpp"

std::optional<ai::Weights> parseHardWeights(std::string_view text) {
    // strtod, as the browser's standard library reads no floating-point number with from_chars.
    const std::string copy(text);
    std::array<double, ai::kWeightNames.size()> list{};
    const char* at = copy.c_str();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && *at++ != ',') return std::nullopt;
        // strtod would skip leading white space by itself, so it is refused here: "1, 2" fails at
        // its second number.
        if (*at == '\0' || std::isspace(static_cast<unsigned char>(*at))) return std::nullopt;
        char* end = nullptr;
        list[i] = std::strtod(at, &end);
        // Refuses text that starts no number, and also "nan", "inf" and overflow such as 1e999.
        if (end == at || !std::isfinite(list[i])) return std::nullopt;
        at = end;
    }
    if (*at != '\0') return std::nullopt;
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
