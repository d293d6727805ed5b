/*
 * Sets the orientation chosen by `isPotrait` and a target of 60 frames per second on each
 * enabling.
 */
#include "shell/decoration/potrait_kro_screneko.hpp"

#include "platform/engine/camera.hpp"

void PotraitKroScreneko::OnEnable() {
    platform::Screen::orientation =
        isPotrait ? platform::Screen::Orientation::Portrait : platform::Screen::Orientation::Landscape;
    platform::Screen::targetFrameRate = 60;
}
