#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// A handle into the art book: the path of a sprite resource. Empty means no sprite.
struct Sprite {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
    static Sprite load(std::string_view path) { return Sprite{std::string(path)}; }
};

/// Draws a sprite at its object's transform. The component's enabled flag is the drawn flag.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    SpriteRenderer(Sprite s, Vec2 worldSize, int drawOrder = 0)
        : sprite(std::move(s)), size(worldSize), order(drawOrder) {}

    Sprite sprite;
    Color color = Color::white(); // tint
    Vec2 size{1, 1};              // world units at scale 1
    int order = 0;                // higher draws later (on top)
};

} // namespace platform
