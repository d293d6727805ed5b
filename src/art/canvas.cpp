/*
 * Every shape call on the canvas becomes a Coverage (fill, band or glow, plus how it is applied)
 * and a Paint, which paintShape pairs with the distance functor matching the shape. rasterise then
 * walks the shape's padded bounds, turns signed distance into coverage and blends the result into
 * the image. fillAll, stripes and draw skip that path and loop over pixels themselves, draw by
 * mapping each target pixel back into the source. All of them write straight into the one image
 * the canvas refers to, so the order of calls decides what ends up on top.
 */
#include "art/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

struct Box {
    float x0, y0, x1, y1;
};

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Each shape's signed distance in pixels (negative inside) and its bounds.
struct CircleSdf {
    Circle c;
    float operator()(float x, float y) const { return length(x - c.cx, y - c.cy) - c.r; }
    Box bounds() const { return {c.cx - c.r, c.cy - c.r, c.cx + c.r, c.cy + c.r}; }
};

// The point is turned back into the box's own frame, folded into one quadrant by fabs, and
// measured against an inner box shrunk by the radius. Subtracting the radius at the end grows the
// rounded corners back.
struct RoundedRectSdf {
    RoundedRect r;
    float cx, cy, cosA, sinA, hx, hy, radius;
    // The radius is capped at half the shorter side, so a 40 by 20 box asking for 15 gets 10,
    // leaving hx = 10 and hy = 0.
    explicit RoundedRectSdf(const RoundedRect& rect)
        : r(rect), cx(rect.x + rect.w / 2), cy(rect.y + rect.h / 2), cosA(std::cos(rect.angle)),
          sinA(std::sin(rect.angle)), radius(std::min({rect.radius, rect.w / 2, rect.h / 2})) {
        // Set in the body because radius is declared after hx and hy, so an initialiser for them
        // would read it before it has a value.
        hx = rect.w / 2 - radius;
        hy = rect.h / 2 - radius;
    }
    float operator()(float x, float y) const {
        const float px = x - cx, py = y - cy;
        const float qx = std::fabs(px * cosA + py * sinA) - hx;
        const float qy = std::fabs(-px * sinA + py * cosA) - hy;
        // The first term is the distance outside the inner box, the second is negative only inside
        // it. For a 20 by 20 box with radius 4, the centre gives 0 + (-6) - 4 = -10, the distance
        // to the nearest side.
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    Box bounds() const {
        // Half extents of the turned box with its corners taken as square, so the bounds can be a
        // little too large but not too small. An 84 by 84 box at 45 degrees gives about 59.4 each
        // way.
        const float ex = (std::fabs(cosA) * r.w + std::fabs(sinA) * r.h) / 2;
        const float ey = (std::fabs(sinA) * r.w + std::fabs(cosA) * r.h) / 2;
        return {cx - ex, cy - ey, cx + ex, cy + ey};
    }
};

struct PolygonSdf {
    // Held by reference to avoid copying the vertex list, so the polygon must outlive this object.
    const Polygon& p;
    float operator()(float x, float y) const {
        const auto& v = p.points;
        const std::size_t n = v.size();
        float best = 1e30f;
        bool inside = false;
        // j trails i and starts at the last vertex, which brings in the closing edge without
        // repeating a point in the list.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            const float wx = x - v[i].x, wy = y - v[i].y;
            const float len2 = ex * ex + ey * ey;
            // Projects the point onto the edge and clamps to its ends. Two equal neighbouring
            // vertices make len2 zero; t = 0 then measures to the vertex instead of dividing by
            // zero.
            const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
            const float dx = wx - ex * t, dy = wy - ey * t;
            // Squared distances are enough for the comparison, so one square root after the loop
            // suffices.
            best = std::min(best, dx * dx + dy * dy);
            // Even-odd test with a ray to the right: each edge crossed flips the state. The strict
            // comparison on both ends counts a shared vertex once and rejects horizontal edges, so
            // ey is not zero when it divides.
            if ((v[i].y > y) != (v[j].y > y) && x < ex * (y - v[i].y) / ey + v[i].x) inside = !inside;
        }
        const float d = std::sqrt(best);
        return inside ? -d : d;
    }
    Box bounds() const {
        // Starts inverted so that the first point replaces all four limits.
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Point& q : p.points)
            b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
        return b;
    }
};

struct SegmentSdf {
    Segment s;
    // Distance to the nearest point of the centre line, less half the width, which is what rounds
    // the caps. When both ends coincide, t stays 0 and the result is a disc.
    float operator()(float x, float y) const {
        const float ex = s.b.x - s.a.x, ey = s.b.y - s.a.y;
        const float wx = x - s.a.x, wy = y - s.a.y;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
        return length(wx - ex * t, wy - ey * t) - s.width / 2;
    }
    Box bounds() const {
        const float h = s.width / 2;
        return {std::min(s.a.x, s.b.x) - h, std::min(s.a.y, s.b.y) - h, std::max(s.a.x, s.b.x) + h,
                std::max(s.a.y, s.b.y) + h};
    }
};

// How a distance becomes coverage: crisp fill, outline band, soft glow, and how it is applied.
struct Coverage {
    float halfWidth = -1; // < 0: the filled shape; otherwise a band of this half width around the edge
    float spread = 0;     // 0: one-pixel anti-aliased edge; > 0: smooth fall-off over this many pixels
    enum class Blend { Over, Erase, Clip } blend = Blend::Over;

    // How far beyond the shape's edge coverage can extend, used to pad the bounds. A crisp stroke
    // 6 wide gives 3 + 1 = 4.
    float reach() const { return std::max(halfWidth, 0.0f) + std::max(spread, 1.0f); }
    // The distance that coverage is measured from: to the edge, or to the band around it.
    float edge(float d) const { return halfWidth >= 0 ? std::fabs(d) - halfWidth : d; }
    // Coverage is 0 from this edge distance outwards and 1 from `full()` inwards.
    float none() const { return spread > 0 ? spread : 0.5f; }
    float full() const { return spread > 0 ? 0.0f : -0.5f; }
    float operator()(float e) const {
        // A one-pixel ramp centred on the edge: e = 0.25 gives 0.25, and e = -0.5 or less gives
        // full coverage.
        if (spread <= 0) return std::clamp(0.5f - e, 0.0f, 1.0f);
        if (e <= 0) return 1.0f;
        const float t = std::min(1.0f, e / spread); // smooth at both ends, so no ring shows where it starts
        return 1.0f - t * t * (3.0f - 2.0f * t);
    }
};

// Erase and Clip ignore the colour and only scale the pixel's alpha. With alpha 0.5 and coverage
// 0.25, Erase leaves 0.375 and Clip 0.125. Where nothing remains they write 0, which clears the
// colour channels too.
void apply(std::uint32_t& px, Coverage::Blend blend, std::uint32_t colour, float cov) {
    using Blend = Coverage::Blend;
    const float alpha = static_cast<float>(alphaOf(px)) / 255.0f;
    switch (blend) {
    case Blend::Over:
        if (cov > 0) px = over(px, colour, cov);
        break;
    case Blend::Erase:
        if (cov > 0) px = cov >= 1 ? 0u : withAlpha(px, alpha * (1.0f - cov));
        break;
    case Blend::Clip:
        if (cov < 1) px = cov <= 0 ? 0u : withAlpha(px, alpha * cov);
        break;
    }
}

// Every signed distance here is exact, so it changes by at most one per pixel: a pixel that lies d
// beyond where coverage stops (or starts being full) tells that the next floor(d) pixels of the row
// are the same, and those are done without evaluating the shape again.
template <class Sdf> void rasterise(Image& image, const Sdf& sdf, const Coverage& coverage, const Paint& paint) {
    const Box b = sdf.bounds();
    const float pad = coverage.reach() + 1;
    // Clamping to the image makes the ranges empty for a shape that lies wholly outside it, so the
    // loops below do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 - pad)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(b.x1 + pad)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(b.y1 + pad)));
    // The main loop visits only the padded box, so a clip has to clear the rest here. With an
    // empty box this test holds for every pixel and the whole image is cleared.
    if (coverage.blend == Coverage::Blend::Clip) { // everything outside the shape's box goes
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (y < y0 || y >= y1 || x < x0 || x >= x1) image.pixel(x, y) = 0;
    }
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // Paint varies only with y, so one lookup serves the whole row.
        const std::uint32_t colour = paint.at(py);
        for (int x = x0; x < x1;) {
            const float e = coverage.edge(sdf(static_cast<float>(x) + 0.5f, py));
            const float cov = coverage(e);
            // How deep this pixel lies in a zone of constant coverage. For a crisp fill, e = 5.7
            // gives slack 5.2 and a run of 6: the last of those pixels still has e of at least
            // 0.7, beyond the 0.5 where coverage ends. On the ramp slack is negative and the run
            // is 1.
            const float slack = e >= coverage.none() ? e - coverage.none() : coverage.full() - e;
            const int run = std::min(x1 - x, 1 + std::max(0, static_cast<int>(slack)));
            std::uint32_t* px = &image.pixel(x, y);
            const bool compositing = coverage.blend == Coverage::Blend::Over;
            const bool solid =
                cov >= 1 && (!compositing || alphaOf(colour) == 255); // the run's result does not depend on px
            if (solid) {
                // Full coverage leaves a clipped pixel as it is, so Clip writes nothing here;
                // Erase writes 0.
                if (coverage.blend != Coverage::Blend::Clip) std::fill(px, px + run, compositing ? colour : 0u);
            } else if (cov > 0 || coverage.blend == Coverage::Blend::Clip) {
                // Clip comes here even at zero coverage, because those pixels must be cleared,
                // while the other modes skip such a run.
                for (int k = 0; k < run; ++k) apply(px[k], coverage.blend, colour, cov);
            }
            x += run;
        }
    }
}

// The last branch takes whatever the others leave, so a new alternative in Shape needs a branch of
// its own before it.
void paintShape(Image& image, const Shape& shape, const Coverage& coverage, const Paint& paint) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, Circle>) rasterise(image, CircleSdf{s}, coverage, paint);
            else if constexpr (std::is_same_v<S, RoundedRect>) rasterise(image, RoundedRectSdf{s}, coverage, paint);
            else if constexpr (std::is_same_v<S, Polygon>) {
                // Fewer than three points enclose no area, and the check keeps an empty list away
                // from the bounds and edge loops.
                if (s.points.size() >= 3) rasterise(image, PolygonSdf{s}, coverage, paint);
            } else rasterise(image, SegmentSdf{s}, coverage, paint);
        },
        shape);
}

// Bilinear sample in premultiplied space, so transparent texels do not darken the edges.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

// Alpha becomes 0 to 1 while the colour channels stay on the 0 to 255 scale, weighted by it;
// sample undoes this at the end.
Premul premul(std::uint32_t c) {
    const float a = static_cast<float>(alphaOf(c)) / 255.0f;
    return {a, static_cast<float>(redOf(c)) * a, static_cast<float>(greenOf(c)) * a, static_cast<float>(blueOf(c)) * a};
}

std::uint32_t sample(const Image& src, float u, float v) {
    // Texel centres lie at +0.5, so u = 3.5 gives iu = 3 and tu = 0, which is texel 3 alone.
    const float fu = u - 0.5f, fv = v - 0.5f;
    const int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
    const float tu = fu - static_cast<float>(iu), tv = fv - static_cast<float>(iv);
    Premul acc;
    for (int k = 0; k < 4; ++k) {
        const int sx = iu + (k & 1), sy = iv + (k >> 1);
        // A neighbour outside the source counts as transparent and the weights are not rescaled,
        // so borders fade out: u = 0 yields half the alpha of column 0.
        if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
        const float w = ((k & 1) ? tu : 1 - tu) * ((k >> 1) ? tv : 1 - tv);
        const Premul p = premul(src.pixel(sx, sy));
        acc = {acc.a + p.a * w, acc.r + p.r * w, acc.g + p.g * w, acc.b + p.b * w};
    }
    // Also keeps the divisions by acc.a below from dividing by zero.
    if (acc.a <= 0) return 0;
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    return argb(byte(acc.a * 255.0f), byte(acc.r / acc.a), byte(acc.g / acc.a), byte(acc.b / acc.a));
}

} // namespace

Paint Paint::vertical(std::uint32_t top, float y0, std::uint32_t bottom, float y1) {
    Paint p(top);
    p.bottom = bottom;
    p.y0 = y0;
    p.y1 = y1;
    return p;
}

std::uint32_t Paint::at(float y) const {
    // An empty or reversed range yields the top colour, which also avoids a zero divisor below.
    if (top == bottom || y1 <= y0) return top;
    return mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
}

// The default Coverage is a crisp filled shape, composited over the image.
void Canvas::fill(const Shape& shape, const Paint& paint) { paintShape(image_, shape, {}, paint); }

void Canvas::stroke(const Shape& shape, float width, const Paint& paint) {
    paintShape(image_, shape, {width / 2, 0, Coverage::Blend::Over}, paint);
}

// A negative half width selects the filled shape, so width 0 glows from the whole shape rather
// than from a band.
void Canvas::glow(const Shape& shape, float spread, const Paint& paint, float width) {
    paintShape(image_, shape, {width > 0 ? width / 2 : -1.0f, spread, Coverage::Blend::Over}, paint);
}

void Canvas::erase(const Shape& shape) { paintShape(image_, shape, {-1, 0, Coverage::Blend::Erase}, 0u); }

void Canvas::clip(const Shape& shape) { paintShape(image_, shape, {-1, 0, Coverage::Blend::Clip}, 0u); }

void Canvas::fillAll(const Paint& paint) {
    for (int y = 0; y < image_.height; ++y) {
        const std::uint32_t colour = paint.at(static_cast<float>(y) + 0.5f);
        for (int x = 0; x < image_.width; ++x) image_.pixel(x, y) = over(image_.pixel(x, y), colour);
    }
}

void Canvas::stripes(float period, float width, const Paint& paint) {
    const float across = std::numbers::sqrt2_v<float> / 2; // distance per pixel step measured across the stripes
    for (int y = 0; y < image_.height; ++y) {
        const std::uint32_t colour = paint.at(static_cast<float>(y) + 0.5f);
        for (int x = 0; x < image_.width; ++x) {
            // x + y is constant along a stripe; the added 1 is the two half-pixel offsets to the
            // pixel centre.
            const float u = (static_cast<float>(x + y) + 1.0f) * across;
            // Index of the nearest stripe centre, which lie at multiples of period, so period must
            // be above zero. With period 20 and width 8, u = 27 gives index 1 and d = 7 - 4 = 3,
            // outside the stripe.
            const float nearest = static_cast<float>(static_cast<int>(u / period + 0.5f)); // u > 0: no floor needed
            const float d = std::fabs(u - period * nearest) - width / 2;
            const float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0) image_.pixel(x, y) = over(image_.pixel(x, y), colour, cov);
        }
    }
}

void Canvas::draw(const Image& src, float cx, float cy, float scale, float angle, std::uint32_t tint) {
    if (src.empty() || scale <= 0) return;
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    const float hw = static_cast<float>(src.width) * scale / 2, hh = static_cast<float>(src.height) * scale / 2;
    if (angle == 0 && scale == 1) { // exact texel copy: text stays sharp
        // Rounding puts the copy on whole pixels: a source 5 wide at cx = 50 starts at 47.5, which
        // becomes 48.
        const int left = static_cast<int>(std::lround(cx - hw)), topRow = static_cast<int>(std::lround(cy - hh));
        // Starting at -topRow or -left when those are negative skips source texels that would land
        // before the image.
        for (int y = std::max(0, -topRow); y < src.height && topRow + y < image_.height; ++y)
            for (int x = std::max(0, -left); x < src.width && left + x < image_.width; ++x) {
                const std::uint32_t s = src.pixel(x, y);
                if (alphaOf(s) == 0) continue;
                std::uint32_t& px = image_.pixel(left + x, topRow + y);
                px = over(px, tint == 0xffffffffu ? s : multiply(s, tint));
            }
        return;
    }
    // Bilinear filtering spreads each edge texel over half a texel more on the outside.
    const float ex = std::fabs(cosA) * hw + std::fabs(sinA) * hh + scale / 2;
    const float ey = std::fabs(sinA) * hw + std::fabs(cosA) * hh + scale / 2;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - ex)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ey)) - 1);
    const int x1 = std::min(image_.width, static_cast<int>(std::ceil(cx + ex)) + 1);
    const int y1 = std::min(image_.height, static_cast<int>(std::ceil(cy + ey)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // Inverse of the drawing transform: turn back, undo the scale, then move the origin to
            // the source's corner. With no turn, scale 2 and a source 96 wide, dx = 10 gives u = 5
            // + 48 = 53.
            const float u = (dx * cosA + dy * sinA) / scale + static_cast<float>(src.width) / 2;
            const float v = (-dx * sinA + dy * cosA) / scale + static_cast<float>(src.height) / 2;
            // No texel contributes this far out, so sampling is skipped for the empty corners of a
            // turned image's box.
            if (u < -1 || v < -1 || u > static_cast<float>(src.width) + 1 || v > static_cast<float>(src.height) + 1)
                continue;
            const std::uint32_t s = sample(src, u, v);
            if (s == 0) continue;
            std::uint32_t& px = image_.pixel(x, y);
            px = over(px, multiply(s, tint));
        }
}

// Vertices alternate between the outer and inner radius in steps of pi / points, 36 degrees for
// five tips. Minus the cosine puts vertex 0 straight up, as y grows downwards. A count of zero or
// less gives an empty polygon, which paintShape skips.
Polygon star(float cx, float cy, float outer, float inner, int points) {
    Polygon p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        p.points.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return p;
}

// Sine for x and minus cosine for y run clockwise from the top, so four sides at angle 0 give a
// diamond: up, right, down, left.
Polygon regular(float cx, float cy, float r, int sides, float angle) {
    Polygon p;
    for (int i = 0; i < sides; ++i) {
        const float a = angle + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        p.points.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return p;
}

} // namespace art
