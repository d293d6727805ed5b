#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/engine/image.hpp"

namespace art {

using platform::alphaOf;
using platform::argb;
using platform::blueOf;
using platform::greenOf;
using platform::Image;
using platform::redOf;

/// Channel-wise blend, alpha included: t = 0 gives a, t = 1 gives b.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float t);
/// Towards white (t > 0) or black (t < 0), alpha kept.
std::uint32_t shade(std::uint32_t colour, float t);
/// Channel-wise product, as a tint multiplies a sprite.
std::uint32_t multiply(std::uint32_t a, std::uint32_t b);
namespace detail {
inline std::uint32_t toByte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
} // namespace detail

/// The same colour with its alpha replaced by `alpha` (0 to 1).
inline std::uint32_t withAlpha(std::uint32_t colour, float alpha) {
    return (colour & 0x00ffffffu) | (detail::toByte(alpha * 255.0f) << 24);
}

/// Straight-alpha "source over": `src`, its alpha scaled by `coverage` (0 to 1), composited onto `dst`.
/// Inline: it runs once per pixel of every shape.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src, float coverage = 1.0f) {
    if (coverage >= 1.0f && alphaOf(src) == 255) return src;
    const float sa = static_cast<float>(alphaOf(src)) / 255.0f * coverage;
    if (sa <= 0.0f) return dst;
    const std::uint32_t da8 = alphaOf(dst);
    if (sa >= 1.0f || da8 == 0) return withAlpha(src, sa);
    if (da8 == 255) { // the usual case, onto an opaque picture: integer blend, no division by alpha
        const std::uint32_t a = detail::toByte(sa * 255.0f), keep = 255u - a;
        auto blend = [a, keep](std::uint32_t s, std::uint32_t d) { return (s * a + d * keep + 127u) / 255u; };
        return argb(255u, blend(redOf(src), redOf(dst)), blend(greenOf(src), greenOf(dst)),
                    blend(blueOf(src), blueOf(dst)));
    }
    const float da = static_cast<float>(da8) / 255.0f * (1.0f - sa);
    const float outA = sa + da;
    auto channel = [&](std::uint32_t s, std::uint32_t d) {
        return detail::toByte((static_cast<float>(s) * sa + static_cast<float>(d) * da) / outA);
    };
    return argb(detail::toByte(outA * 255.0f), channel(redOf(src), redOf(dst)), channel(greenOf(src), greenOf(dst)),
                channel(blueOf(src), blueOf(dst)));
}

} // namespace art
