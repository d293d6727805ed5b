#include "platform/notice.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/camera.hpp"
#include "platform/gui.hpp"

namespace platform {
namespace {

constexpr double kShownSeconds = 6;

struct Notice {
    std::string text;
    std::optional<double> since;
};

std::optional<Notice>& current() {
    static std::optional<Notice> notice;
    return notice;
}

std::optional<std::string> noticeAt(double now) {
    auto& notice = current();
    if (!notice) return std::nullopt;
    // A clock that went back belongs to a new engine: the notice starts over there.
    if (!notice->since || now < *notice->since) notice->since = now;
    if (now - *notice->since >= kShownSeconds) {
        notice.reset();
        return std::nullopt;
    }
    return notice->text;
}

} // namespace

void showNotice(std::string text) { current() = Notice{std::move(text), std::nullopt}; }

void drawNotice(double now) {
    const auto text = noticeAt(now);
    if (!text) return;
    const auto width = static_cast<float>(Screen::width);
    // Sized so a store address of about 70 characters fits across a portrait screen.
    GuiStyle style;
    style.fontSize = std::max(8, static_cast<int>(width / 42));
    const float x = width * 0.04f;
    // Between a menu's title and its first button; over a match it crosses only the top of the board.
    const float y = static_cast<float>(Screen::height) * 0.235f;
    const float edge = std::max(1.0f, static_cast<float>(style.fontSize) / 9);
    style.textColor = Color{0, 0, 0, 1};
    for (const auto& [dx, dy] : {std::pair{-edge, 0.0f}, {edge, 0.0f}, {0.0f, -edge}, {0.0f, edge}})
        Gui::Label(x + dx, y + dy, *text, style);
    style.textColor = Color::white();
    Gui::Label(x, y, *text, style);
}

} // namespace platform
