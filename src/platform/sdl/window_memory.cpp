/*
 * Stores a window's shape as four integers in the preferences and checks them on the way back.
 * Size is judged first, then place against the displays passed in, so a refused place still keeps
 * the remembered size.
 */
#include "platform/sdl/window_memory.hpp"

#include <algorithm>
#include <string_view>

#include "platform/services/log.hpp"

namespace platform::sdl {
namespace {

constexpr std::string_view kWidthKey = "WindowWidth";
constexpr std::string_view kHeightKey = "WindowHeight";
constexpr std::string_view kLeftKey = "WindowX";
constexpr std::string_view kTopKey = "WindowY";
constexpr int kLargestSide = 16384;
/// A window is placed where it was only if this much of it, each way, lies on one display.
constexpr int kShownSide = 64;

bool inRange(int value, int least) { return value >= least && value <= kLargestSide; }

bool showsEnough(SDL_Point at, int width, int height, const std::vector<SDL_Rect>& displays) {
    const SDL_Rect window{at.x, at.y, width, height};
    return std::any_of(displays.begin(), displays.end(), [&](const SDL_Rect& display) {
        SDL_Rect shown{};
        // Each display is judged alone. On one spanning 0 to 1920, a 450 wide window at x = 1900
        // shows 20 pixels, under 64, and is refused.
        return SDL_IntersectRect(&window, &display, &shown) == SDL_TRUE && shown.w >= std::min(kShownSide, width) &&
               shown.h >= std::min(kShownSide, height);
    });
}

} // namespace

WindowShape rememberedShape(const Preferences& preferences, const std::vector<SDL_Rect>& displays) {
    WindowShape shape;
    // With neither key there is nothing to restore, so no warning is logged; with just one, the
    // range check below decides.
    if (!preferences.HasKey(kWidthKey) && !preferences.HasKey(kHeightKey)) return shape;
    const int width = preferences.GetInt(kWidthKey), height = preferences.GetInt(kHeightKey);
    if (!inRange(width, Window::kMinimumWidth) || !inRange(height, Window::kMinimumHeight)) {
        logWarning("window", "the remembered size is out of range: the default size");
        return shape;
    }
    shape.width = width;
    shape.height = height;
    // A place needs both coordinates; with one missing, the position stays empty and the window is
    // centred.
    if (!preferences.HasKey(kLeftKey) || !preferences.HasKey(kTopKey)) return shape;
    const SDL_Point at{preferences.GetInt(kLeftKey), preferences.GetInt(kTopKey)};
    if (showsEnough(at, width, height, displays)) shape.position = at;
    else logWarning("window", "the remembered place is off every display: centred");
    return shape;
}

void rememberShape(Preferences& preferences, const WindowShape& shape) {
    preferences.SetInt(kWidthKey, shape.width);
    preferences.SetInt(kHeightKey, shape.height);
    // Without a position, coordinates stored earlier are left as they were.
    if (!shape.position) return;
    preferences.SetInt(kLeftKey, shape.position->x);
    preferences.SetInt(kTopKey, shape.position->y);
}

std::vector<SDL_Rect> displayBounds() {
    std::vector<SDL_Rect> bounds;
    // A display whose bounds cannot be read is left out. If SDL reports an error as a negative
    // count, the list is empty and no remembered place is accepted.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_Rect r{}; SDL_GetDisplayBounds(i, &r) == 0) bounds.push_back(r);
    return bounds;
}

} // namespace platform::sdl
