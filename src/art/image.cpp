/*
 * Arithmetic on packed colours, one 8-bit channel at a time; shade is mix with white or black as
 * its target.
 */
#include "art/image.hpp"

#include <algorithm>
#include <cmath>

namespace art {

std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t) {
    auto lerp = [t](std::uint32_t x, std::uint32_t y) {
        return detail::toByte(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return argb(lerp(alphaOf(a), alphaOf(b)), lerp(redOf(a), redOf(b)), lerp(greenOf(a), greenOf(b)),
                lerp(blueOf(a), blueOf(b)));
}

std::uint32_t shade(std::uint32_t colour, float t) {
    const std::uint32_t target = t >= 0 ? 0xffffffffu : 0xff000000u;
    // mix also moves alpha towards the target's 255, so the colour's own alpha byte is put back.
    return (mix(colour, target, std::fabs(t)) & 0x00ffffffu) | (colour & 0xff000000u);
}

std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
    // Adding 127 rounds to nearest: 50 × 100 gives 5127 / 255 = 20, where plain division gives 19.
    auto mul = [](std::uint32_t x, std::uint32_t y) { return (x * y + 127u) / 255u; };
    return argb(mul(alphaOf(a), alphaOf(b)), mul(redOf(a), redOf(b)), mul(greenOf(a), greenOf(b)),
                mul(blueOf(a), blueOf(b)));
}

} // namespace art
