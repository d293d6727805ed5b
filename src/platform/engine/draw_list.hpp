#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/vec.hpp"

namespace platform {

class SceneObject;

/// One thing drawn this frame, in world units; backends draw the list in order.
struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    const SceneObject* object = nullptr;
    std::string sprite; // sprite path (Sprite kind)
    std::string text;   // text (Text kind)
    Vec3 position;
    Vec3 scale{1, 1, 1};
    float rotation = 0;
    Vec2 size{1, 1};    // sprite size in world units before scale
    float fontSize = 1; // text line height in world units before scale
    bool bold = false;
    Color color;
    int order = 0;
    std::uint64_t sequence = 0; // creation order, breaks ties of `order`
};

using DrawList = std::vector<DrawItem>;

} // namespace platform
