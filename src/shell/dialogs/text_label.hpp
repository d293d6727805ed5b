#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/gui.hpp"
#include "platform/engine/vec.hpp"

/// The quit dialog's question, drawn as an immediate-mode label next to its object. Sizes and offsets are
/// in the design in force (720 x 1280, or 1280 x 720 in landscape) and scale with the screen.
class _text : public platform::Component {
public:
    platform::GuiSkin bubbleStyle;
    int fontSize = 25;
    float xPosition = 20;
    float ypositon = 5;
    platform::Color textColor = platform::Color::white();
    std::string text;
    platform::Vec2 screenPoint;

protected:
    void OnGUI() override;
};
