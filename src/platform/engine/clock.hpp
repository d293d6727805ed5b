#pragma once

namespace platform {

/// App time: seconds since start at the beginning of the current frame, the last frame's length and
/// the number of frames begun.
struct Clock {
    double time = 0;
    float deltaTime = 0;
    long long frameCount = 0;
};

} // namespace platform
