/*
 * Plain value types for coordinates and colours, with component-wise arithmetic and exact float
 * comparison, so nearly equal values count as different.
 */
#pragma once

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

/// Linear colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0xff8000 gives 1,
    // about 0.502 and 0. Higher bits are masked off; alpha comes from its own parameter.
    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                static_cast<float>(hex & 0xff) / 255.0f, alpha};
    }
};

} // namespace platform
