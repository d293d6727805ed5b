#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "art/image.hpp"

namespace art {

struct Point {
    float x = 0, y = 0;
};

/// Colour of a shape: solid, or a vertical gradient from `top` at y0 to `bottom` at y1 (clamped beyond).
struct Paint {
    std::uint32_t top = 0xffffffffu, bottom = 0xffffffffu;
    float y0 = 0, y1 = 0;

    Paint(std::uint32_t solid) : top(solid), bottom(solid) {} // implicit: a colour is a solid paint
    static Paint vertical(std::uint32_t top, float y0, std::uint32_t bottom, float y1);
    std::uint32_t at(float y) const;
};

// Shapes, in pixel coordinates of the target image (y grows downwards, pixel centres at +0.5).
struct Circle {
    float cx = 0, cy = 0, r = 0;
};
/// Axis-aligned box from (x, y) of size w × h with corner radius, turned by `angle` radians clockwise (on screen) about
/// its centre.
struct RoundedRect {
    float x = 0, y = 0, w = 0, h = 0, radius = 0, angle = 0;
};
/// Any simple polygon (convex or not), vertices in either winding.
struct Polygon {
    std::vector<Point> points;
};
/// A thick line with round caps.
struct Segment {
    Point a, b;
    float width = 1;
};
using Shape = std::variant<Circle, RoundedRect, Polygon, Segment>;

/// Draws anti-aliased shapes onto an image. Coverage comes from the exact signed distance to each
/// shape's edge, so edges get partial alpha and interiors stay exact.
class Canvas {
public:
    explicit Canvas(Image& target) : image_(target) {}

    void fill(const Shape& shape, const Paint& paint);
    /// An outline of `width` pixels centred on the shape's edge (a ring for a circle).
    void stroke(const Shape& shape, float width, const Paint& paint);
    /// The shape (or, with `width` > 0, its outline of that width) fading out over `spread` pixels outside.
    void glow(const Shape& shape, float spread, const Paint& paint, float width = 0);
    /// Clears the shape back to transparent, with soft edges.
    void erase(const Shape& shape);
    /// Keeps only what lies inside the shape, with soft edges; everything else becomes transparent.
    void clip(const Shape& shape);
    /// Fills the whole image, compositing over what is there.
    void fillAll(const Paint& paint);
    /// Diagonal stripes (rising to the right) over the whole image: `width` pixels wide every `period` pixels.
    void stripes(float period, float width, const Paint& paint);
    /// Composites `src` centred at (cx, cy), scaled and turned clockwise by `angle` radians, each pixel
    /// multiplied by `tint`. At scale 1 and no turn the texels are copied exactly (placed on whole pixels).
    void draw(const Image& src, float cx, float cy, float scale = 1, float angle = 0, std::uint32_t tint = 0xffffffffu);

    Image& image() { return image_; }

private:
    Image& image_;
};

/// Regular star with `points` tips, the first pointing up.
Polygon star(float cx, float cy, float outer, float inner, int points = 5);
/// Regular polygon with `sides` corners, the first at `angle` radians from up, clockwise on screen.
Polygon regular(float cx, float cy, float r, int sides, float angle = 0);

} // namespace art
