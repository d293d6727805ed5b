/*
 * Builds screen parts by adding components to scene objects. The calls stack up: place makes an
 * object under a parent, sprite and label add something visible to it, and the buttons, background
 * and dialog are put together from those. What is drawn over what, and which target gets a tap, is
 * set by the order number each caller passes; composite parts put their upper layer at that number
 * plus one. Each builder returns a reference to the object it made, so callers can go on adding
 * children or components.
 */
#include "scenes/ui_kit.hpp"

#include <algorithm>

#include "art/glyphs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"
#include "scenes/scene_layout.hpp"

namespace scenes::ui {
namespace {

constexpr float kCaptionHeight = 0.42f; // of the button's height
constexpr float kIconHeight = 0.55f;
constexpr float kBoldGlyphWidth = 0.5f; // average advance of a bold glyph, in line heights
// Black at 60 % opacity, the tint of a dialog's full-view root.
constexpr platform::Color kDim{0, 0, 0, 0.6f};
constexpr float kClosingSeconds = 0.2f;

// Scales x and y alike and leaves z at 1.
platform::Keyframe scaleKey(float time, float scale) {
    platform::Keyframe key;
    key.time = time;
    key.scale = platform::Vec3{scale, scale, 1};
    return key;
}

} // namespace

float textWidth(std::string_view text, float height, bool bold) {
    // Measured at a large size; the renderer sizes fonts by line height, measured on the regular face.
    constexpr int kProbe = 200;
    // Measured once, on the first call, and kept for the rest of the run. It is the regular face's
    // line height for bold text too, so that bold widths are scaled the way the renderer sizes
    // them.
    static const int lineHeight = art::renderText("Ag", {art::Face::Regular, kProbe}).height;
    if (lineHeight <= 0) return 0;
    const int width = art::textWidth(text, {bold ? art::Face::Bold : art::Face::Regular, kProbe});
    return static_cast<float>(width) / static_cast<float>(lineHeight) * height;
}

// The mask drops the top byte of the colour, so opacity comes from `alpha` alone: 0x80FF0000 gives
// full red at alpha 1.
platform::Color tint(std::uint32_t argb, float alpha) { return platform::Color::rgb(argb & 0xFFFFFFu, alpha); }

platform::SceneObject& place(std::string name, platform::SceneObject* parent, platform::Vec2 at) {
    platform::SceneObject& object = platform::engine().CreateObject(std::move(name), parent);
    object.setLocalPosition({at.x, at.y, 0});
    return object;
}

platform::SceneObject& sprite(std::string name, platform::SceneObject* parent, platform::Vec2 at, std::string_view path,
                              platform::Vec2 size, int order, platform::Color tint) {
    platform::SceneObject& object = place(std::move(name), parent, at);
    // The path is copied into the sprite, so the caller's view has to last only for this call.
    object.addComponent<platform::SpriteRenderer>(platform::Sprite{std::string(path)}, size, order).color = tint;
    return object;
}

platform::SceneObject& label(std::string name, platform::SceneObject* parent, platform::Vec2 at, std::string_view text,
                             float height, int order, platform::Color tint, bool bold) {
    platform::SceneObject& object = place(std::move(name), parent, at);
    object.addComponent<platform::TextElement>(std::string(text), height, tint, order).bold = bold;
    return object;
}

platform::SceneObject& button(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                              const ButtonLook& look) {
    const std::string_view plate = look.round ? art::sprite::kUiButtonRound : art::sprite::kUiButton;
    platform::SceneObject& object =
        sprite(std::move(name), parent, at, plate, look.size, look.order, tint(look.colour));
    platform::TapTarget::box(object, look.size, look.order);
    const float h = look.size.y;
    const float iconSize = h * kIconHeight;
    // With a caption the icon sits at the left end; the caption is centred on the plate unless that would
    // run into the icon or past the plate's end, where it moves right and then shrinks.
    const float iconX = look.caption.empty() ? 0 : -look.size.x / 2 + h * 0.6f;
    // Without an icon the caption may start 0.35 of the height in from the plate's left end, the
    // same margin as on the right.
    float captionLeft = -look.size.x / 2 + h * 0.35f;
    if (!look.icon.empty()) {
        sprite("Icon", &object, {iconX, 0}, look.icon, {iconSize, iconSize}, look.order + 1);
        captionLeft = iconX + iconSize / 2 + h * 0.12f;
    }
    if (!look.caption.empty()) {
        const float captionRight = look.size.x / 2 - h * 0.35f;
        float height = h * kCaptionHeight;
        // An estimate from the caption's length, half a line height for each char, not a
        // measurement as in textWidth.
        const auto widthAt = [&look](float lineHeight) {
            return static_cast<float>(look.caption.size()) * lineHeight * kBoldGlyphWidth;
        };
        // Shrinks only when the caption is wider than its room. On a 6 by 2 plate with an icon the
        // room runs from -1.01 to 2.3, which is 3.31 wide; ten letters at height 0.84 need 4.2, so
        // the height drops to about 0.66.
        height = std::min(height, height * (captionRight - captionLeft) / widthAt(height));
        const float halfWidth = widthAt(height) / 2;
        // Zero is the plate's centre, and the clamp moves the caption off it only as far as
        // needed: six letters on that same plate are 2.52 wide and end up at x = 0.25. A shrunk
        // caption fills its room exactly, where rounding could put the upper bound just below the
        // lower one; the max prevents that, as std::clamp needs ordered bounds.
        const float x =
            std::clamp(0.0f, captionLeft + halfWidth, std::max(captionLeft + halfWidth, captionRight - halfWidth));
        label("Caption", &object, {x, 0}, look.caption, height, look.order + 1, platform::Color::white(), true);
    }
    return object;
}

platform::SceneObject& iconButton(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                                  std::string_view icon, std::uint32_t colour, float size, int order) {
    const float iconSize = size * kIconHeight;
    // The icon is the parent and the plate its child, the reverse of button, so the plate is given
    // the lower order to be drawn behind. The tap box takes the plate's full size, not the icon's
    // 0.55 of it.
    platform::SceneObject& object = sprite(std::move(name), parent, at, icon, {iconSize, iconSize}, order + 1);
    platform::TapTarget::box(object, {size, size}, order + 1);
    sprite("Plate", &object, {0, 0}, art::sprite::kUiButtonRound, {size, size}, order, tint(colour));
    return object;
}

platform::SceneObject& background(std::string_view path, std::string name) {
    platform::SceneObject& object =
        sprite(std::move(name), nullptr, {0, 0}, path, {kViewWidth, kViewHeight}, kBackdropOrder);
    object.setTag("Background");
    object.addComponent<FillsView>();
    return object;
}

platform::SceneObject& dialog(std::string name, platform::Vec2 boxSize, std::string_view panel, int order) {
    platform::SceneObject& root =
        sprite(std::move(name), nullptr, {0, 0}, art::sprite::kTheme0, {kViewWidth, kViewHeight}, order, kDim);
    // The blocker sits at `order`, below the panel at `order` + 1, so that buttons placed higher
    // come before it.
    platform::TapTarget& blocker = platform::TapTarget::box(root, {kViewWidth, kViewHeight}, order);
    blocker.keepsSize = true;
    blocker.focusable = false;
    root.addComponent<FillsView>();
    sprite("Box", &root, {0, 0}, panel, boxSize, order + 1);
    // Hidden last, once it is fully built; whoever opens the dialog has to activate it.
    root.SetActive(false);
    return root;
}

// Works only on an object that has a child named "Box", since the lookup's result is dereferenced
// directly.
platform::SceneObject& box(platform::SceneObject& dialog) { return *dialog.findChild("Box"); }

platform::Animator& addClosingAnimation(platform::SceneObject& object) {
    auto& animator = object.addComponent<platform::Animator>();
    platform::AnimationClip idle;
    idle.loop = true;
    idle.keys = {scaleKey(0, 1)};
    platform::AnimationClip out;
    out.duration = kClosingSeconds;
    out.hideAtEnd = true;
    // Full size at 0 s down to nothing at 0.2 s; the last key falls on the clip's end, so the
    // shrinking is complete when the object is hidden.
    out.keys = {scaleKey(0, 1), scaleKey(kClosingSeconds, 0)};
    animator.clips = {{"Idle", idle}, {"Out", out}};
    animator.triggers = {{"Out", "Out"}};
    animator.defaultClip = "Idle";
    return animator;
}

} // namespace scenes::ui
