#include "platform/services/notice.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/camera.hpp"
#include "platform/engine/gui.hpp"

namespace platform {
namespace {

constexpr double kShownSeconds = 6;
/// A line of the notice is as high as this in world units: above the match caption's height.
constexpr float kLineHeightUnits = 0.8f;
constexpr int kSmallestFont = 12;
constexpr float kPortraitViewHeight = 35.56f;
/// An advance wider than that of almost any character of an address, as a share of the font size.
constexpr float kWidestAdvance = 0.64f;

/// `text` with each line broken so it fits `width` pixels at `fontSize`: after a '/', '?', '&' or '.' near
/// the end of the room where there is one, else where the room ends.
std::string wrapped(const std::string& text, float width, int fontSize) {
    const auto room = static_cast<std::size_t>(std::max(8.0f, width / (kWidestAdvance * static_cast<float>(fontSize))));
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        while (line.size() > room) {
            std::size_t cut = line.find_last_of("/?&.", room - 1);
            cut = cut == std::string_view::npos || cut < room / 2 ? room : cut + 1;
            out.append(line.substr(0, cut)).push_back('\n');
            line.remove_prefix(cut);
        }
        out.append(line);
        if (end == text.size()) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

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

bool noticeWaiting() { return current().has_value(); }

void drawNotice(double now, const Camera* camera) {
    const auto text = noticeAt(now);
    if (!text) return;
    const auto width = static_cast<float>(Screen::width);
    const auto height = static_cast<float>(Screen::height);
    const float pixelsPerUnit = camera ? height / (2 * camera->halfExtents().y) : height / kPortraitViewHeight;
    GuiStyle style;
    style.fontSize = std::max(kSmallestFont, static_cast<int>(std::ceil(kLineHeightUnits * pixelsPerUnit)));
    style.plate = Color{0.08f, 0.09f, 0.12f, 0.88f};
    const float pad = static_cast<float>(style.fontSize) * GuiStyle::platePadding;
    const float x = std::max(width * 0.04f, pad);
    // Between a menu's title and its first button; over a match it crosses only the top of the board.
    const float y = height * 0.235f;
    style.textColor = Color::white();
    Gui::Label(x, y, wrapped(*text, width - 2 * x, style.fontSize), style);
}

} // namespace platform
