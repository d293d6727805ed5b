/*
 * Sets the main camera's aspect once at start, if there is a main camera.
 */
#include "shell/decoration/multi_rez.hpp"

#include "platform/engine/camera.hpp"

void multiRez::Start() {
    if (auto* camera = platform::Camera::main()) camera->aspect = platform::Camera::kPortraitAspect;
}
