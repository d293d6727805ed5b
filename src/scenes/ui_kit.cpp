#include "scenes/ui_kit.hpp"

#include "platform/engine.hpp"
#include "platform/tap_target.hpp"

namespace scenes::ui {
namespace {

constexpr float kCaptionHeight = 0.42f; // of the button's height
constexpr float kIconHeight = 0.55f;
constexpr platform::Color kDim{0, 0, 0, 0.6f};
constexpr float kClosingSeconds = 0.2f;

platform::Keyframe scaleKey(float time, float scale) {
    platform::Keyframe key;
    key.time = time;
    key.scale = platform::Vec3{scale, scale, 1};
    return key;
}

} // namespace

platform::Color colour(std::uint32_t argb, float alpha) { return platform::Color::rgb(argb & 0xFFFFFFu, alpha); }

platform::SceneObject& place(std::string name, platform::SceneObject* parent, platform::Vec2 at) {
    platform::SceneObject& object = platform::engine().CreateObject(std::move(name), parent);
    object.setLocalPosition({at.x, at.y, 0});
    return object;
}

platform::SceneObject& sprite(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                              std::string_view path, platform::Vec2 size, int order, platform::Color tint) {
    platform::SceneObject& object = place(std::move(name), parent, at);
    object.addComponent<platform::SpriteRenderer>(platform::Sprite{std::string(path)}, size, order).color = tint;
    return object;
}

platform::SceneObject& label(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                             std::string_view text, float height, int order, platform::Color tint, bool bold) {
    platform::SceneObject& object = place(std::move(name), parent, at);
    object.addComponent<platform::TextElement>(std::string(text), height, tint, order).bold = bold;
    return object;
}

platform::SceneObject& button(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                              const ButtonLook& look) {
    const std::string_view plate = look.round ? art::sprite::kUiButtonRound : art::sprite::kUiButton;
    platform::SceneObject& object = sprite(std::move(name), parent, at, plate, look.size, look.order, colour(look.colour));
    platform::TapTarget::box(object, look.size, look.order);
    const float h = look.size.y;
    const float iconSize = h * kIconHeight;
    const bool both = !look.icon.empty() && !look.caption.empty();
    // With both, the icon sits at the left end and the caption in the space right of it.
    const float iconX = both ? -look.size.x / 2 + h * 0.6f : 0;
    if (!look.icon.empty())
        sprite("Icon", &object, {iconX, 0}, look.icon, {iconSize, iconSize}, look.order + 1);
    if (!look.caption.empty())
        label("Caption", &object, {both ? h * 0.45f : 0, 0}, look.caption, h * kCaptionHeight, look.order + 1,
              platform::Color::white(), true);
    return object;
}

platform::SceneObject& background(std::string_view path) {
    platform::SceneObject& object = sprite("Background", nullptr, {0, 0}, path, {kViewWidth, kViewHeight}, kBackdropOrder);
    object.setTag("Background");
    return object;
}

platform::SceneObject& dialog(std::string name, platform::Vec2 boxSize, std::string_view panel) {
    platform::SceneObject& root =
        sprite(std::move(name), nullptr, {0, 0}, art::sprite::kTheme0, {kViewWidth, kViewHeight}, kDialogOrder, kDim);
    platform::TapTarget::box(root, {kViewWidth, kViewHeight}, kDialogOrder);
    sprite("Box", &root, {0, 0}, panel, boxSize, kDialogOrder + 1);
    root.SetActive(false);
    return root;
}

platform::SceneObject& box(platform::SceneObject& dialog) { return *dialog.findChild("Box"); }

platform::Animator& addClosingAnimation(platform::SceneObject& object) {
    auto& animator = object.addComponent<platform::Animator>();
    platform::AnimationClip idle;
    idle.loop = true;
    idle.keys = {scaleKey(0, 1)};
    platform::AnimationClip out;
    out.duration = kClosingSeconds;
    out.hideAtEnd = true;
    out.keys = {scaleKey(0, 1), scaleKey(kClosingSeconds, 0)};
    animator.clips = {{"Idle", idle}, {"Out", out}};
    animator.triggers = {{"Out", "Out"}};
    animator.defaultClip = "Idle";
    return animator;
}

} // namespace scenes::ui
