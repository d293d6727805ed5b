#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/vec.hpp"

namespace platform {

/// A line or block of text drawn at its object (DejaVu Sans). The enabled flag is the drawn flag.
class TextElement : public Component {
public:
    TextElement() = default;
    TextElement(std::string t, float height, Color c = Color::white(), int drawOrder = 10)
        : text(std::move(t)), fontSize(height), color(c), order(drawOrder) {}

    std::string text;
    float fontSize = 1; // line height in world units
    Color color = Color::white();
    int order = 10;
    bool bold = false;
};

/// A pressable control. Its press is the frame in which a press begins on the tap target of its object
/// while it is interactable; the press then runs `onClick`.
class Button : public Component {
public:
    bool interactable = true;
    std::function<void()> onClick;

protected:
    void Update() override;
};

} // namespace platform
