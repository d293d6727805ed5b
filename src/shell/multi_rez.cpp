/*
 * Sets the main camera to the portrait aspect once at start, or does nothing without one.
 */
#include "shell/multi_rez.hpp"

#include "platform/camera.hpp"

void multiRez::Start() {
    if (auto* camera = platform::Camera::main()) camera->aspect = platform::Camera::kPortraitAspect;
}
