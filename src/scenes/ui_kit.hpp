#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "art/palette.hpp"
#include "art/sprite_names.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/ui.hpp"
#include "platform/engine/vec.hpp"

/// Building blocks of the app's screens: sprites, labels, buttons and dialog panels, laid out in world
/// units on a view 20 wide and 35.56 high centred on the origin (turned on its side in landscape).
namespace scenes::ui {

inline constexpr float kViewWidth = 20;
inline constexpr float kViewHeight = 35.56f;

/// Draw and tap orders: a screen's backdrop, its content, then dialogs above everything else.
inline constexpr int kBackdropOrder = 0;
inline constexpr int kContentOrder = 10;
inline constexpr int kDialogOrder = 100;
/// For a dialog that may open over another one.
inline constexpr int kOverDialogOrder = 110;
/// For a question a dialog's choice asks before it acts.
inline constexpr int kQuestionOrder = 120;

/// The width in world units of one line of text drawn `height` high, as the renderer draws it.
float textWidth(std::string_view text, float height, bool bold);

/// A palette colour as a tint.
platform::Color tint(std::uint32_t argb, float alpha = 1);

platform::SceneObject& place(std::string name, platform::SceneObject* parent, platform::Vec2 at);
platform::SceneObject& sprite(std::string name, platform::SceneObject* parent, platform::Vec2 at, std::string_view path,
                              platform::Vec2 size, int order, platform::Color tint = platform::Color::white());
platform::SceneObject& label(std::string name, platform::SceneObject* parent, platform::Vec2 at, std::string_view text,
                             float height, int order, platform::Color tint = platform::Color::white(),
                             bool bold = false);

struct ButtonLook {
    ButtonLook(platform::Vec2 plateSize, std::uint32_t plateColour, std::string_view captionText = {},
               std::string_view iconPath = {}, int drawOrder = kContentOrder)
        : size(plateSize), colour(plateColour), caption(captionText), icon(iconPath), order(drawOrder) {}

    platform::Vec2 size;
    std::uint32_t colour;
    std::string_view caption;
    /// A white glyph: left of the caption, or centred when there is no caption.
    std::string_view icon;
    int order;
    /// A round plate instead of the wide one.
    bool round = false;
};

/// A coloured plate with a tap target of its size and the icon and caption on it (children "Icon" and
/// "Caption").
platform::SceneObject& button(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                              const ButtonLook& look);

/// A round button whose own sprite is its icon, drawn over a plate of `colour` (child "Plate") and tapped
/// anywhere on the plate: for controls that swap their own icon (switches, a pressed look).
platform::SceneObject& iconButton(std::string name, platform::SceneObject* parent, platform::Vec2 at,
                                  std::string_view icon, std::uint32_t colour, float size, int order = kContentOrder);

/// The screen's background picture, filling the view, tagged "Background".
platform::SceneObject& background(std::string_view path = art::sprite::kTheme0, std::string name = "Background");

/// A hidden dialog: the root `name` dims the whole view and takes every tap that misses the dialog's
/// buttons; its panel is the child "Box", where the dialog's content goes, from `order` + 2 up.
platform::SceneObject& dialog(std::string name, platform::Vec2 boxSize, std::string_view panel = art::sprite::kUiPanel,
                              int order = kDialogOrder);
/// The panel of a dialog made by `dialog`.
platform::SceneObject& box(platform::SceneObject& dialog);

/// An animator whose trigger "Out" shrinks its object away and hides it; while idle it keeps the object
/// at full size, so the dialog opens whole again.
platform::Animator& addClosingAnimation(platform::SceneObject& object);

} // namespace scenes::ui
