/*
 * Recomputes the label's size and place on each GUI pass from the object's projected position and
 * the current screen size.
 */
#include "shell/dialogs/text_label.hpp"

#include <cmath>

#include "platform/engine/camera.hpp"
#include "platform/engine/scene_object.hpp"

void _text::OnGUI() {
    text = "Are you sure you\nwant to quit?";
    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(gameObject().position());
    screenPoint = {screen.x, screen.y};
    const auto width = static_cast<float>(platform::Screen::width);
    const auto height = static_cast<float>(platform::Screen::height);
    platform::GuiStyle& style = bubbleStyle.customStyles.at(0);
    style.textColor = textColor;
    const float designWidth = platform::Screen::designWidth();
    const float designHeight = platform::Screen::designHeight();
    // At a design width of 720 and a screen width of 1080, size 25 scales to 37.5 and is floored
    // to 37.
    style.fontSize = static_cast<int>(std::floor(((static_cast<float>(fontSize) * 100) / designWidth) / 100 * width));
    // Dividing by the negative design size makes positive offsets move the label left and up.
    const float x = screenPoint.x + ((xPosition * 100) / -designWidth) / 100 * width;
    const float y = (height - screenPoint.y) + ((ypositon * 100) / -designHeight) / 100 * height;
    platform::Gui::Label(x, y, text, style);
}
