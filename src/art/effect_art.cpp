#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "art/canvas.hpp"
#include "art/catalogue.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

namespace {

constexpr int kFrames = 8;
constexpr int kSparks = 18;
constexpr float kFireworkSize = 128;

// A soft frame around a yard in the seat's colour, transparent in the middle.
Image turnGlow(std::uint32_t colour) {
    Image img = Image::blank(288, 288);
    Canvas c(img);
    const RoundedRect frame{26, 26, 236, 236, 30};
    c.glow(frame, 22, withAlpha(colour, 0.85f), 10);
    c.stroke(frame, 6, colour);
    c.stroke(frame, 2, 0xB0FFFFFF);
    return img;
}

// Fixed per-spark variation (a hash of the spark number), so every run draws the same burst.
float jitter(int spark, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(spark) * 2654435761u ^ static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Frame k of a burst: sparks fly out, slow down, drop a little and fade; a flash at the start.
Image firework(int frame) {
    Image img = Image::blank(static_cast<int>(kFireworkSize), static_cast<int>(kFireworkSize));
    Canvas c(img);
    const float t = (static_cast<float>(frame) + 0.5f) / kFrames;
    const float m = kFireworkSize / 2;
    const float reach = 1.0f - (1.0f - t) * (1.0f - t); // fast start, slowing down
    const float fade = std::pow(1.0f - t * 0.9f, 0.8f);
    if (frame < 3) c.glow(Circle{m, m, 14.0f * (1.0f - t)}, 26.0f * (1.0f - t), withAlpha(0xFFFFF9C4, fade));
    for (int i = 0; i < kSparks; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.4f * jitter(i, 1)) / kSparks;
        const float speed = 0.62f + 0.38f * jitter(i, 2);
        const float r = 56.0f * speed * reach;
        const float drop = 14.0f * t * t;
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const Point tip{m + dx * r, m + dy * r + drop};
        const Point tail{m + dx * r * 0.62f, m + dy * r * 0.62f + drop * 0.5f};
        const std::uint32_t colour = i % 3 == 2 ? 0xFFFFF59D : palette::kSeatColours[static_cast<std::size_t>(i % 4)];
        c.glow(Segment{tail, tip, 2.5f + 4.0f * (1.0f - t)}, 2.5f, withAlpha(colour, 0.9f * fade));
        c.glow(Circle{tip.x, tip.y, 2.5f + 2.0f * (1.0f - t)}, 3, withAlpha(shade(colour, 0.6f), fade));
    }
    return img;
}

} // namespace

void addEffectArt(SpriteTable& t) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::uint32_t colour = palette::kSeatColours[seat];
        t.push_back({std::string(sprite::kGlow[seat]), [colour] { return turnGlow(colour); }});
    }
    for (int frame = 0; frame < kFrames; ++frame)
        t.push_back(
            {std::string(sprite::kFirework[static_cast<std::size_t>(frame)]), [frame] { return firework(frame); }});
}

} // namespace art
