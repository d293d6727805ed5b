#pragma once

#include <string_view>

#include "platform/engine/scene_object.hpp"

namespace scenes {

/// A question a destructive choice asks first, over any other dialog ("Confirm" + `key`): its icon, the
/// question, Yes ("Btn" + `key` + "Yes", deep red, on the left) and No ("Btn" + `key` + "No", green, on the
/// right), which closes it. The caller gives Yes its action; the back key closes the question as No does
/// wherever the scene's back key is told of it.
struct ConfirmDialog {
    platform::SceneObject* dialog = nullptr;
    platform::SceneObject* yes = nullptr;
};

/// `questionSize` is the question's text height in world units (a longer question takes a smaller one).
ConfirmDialog addConfirmDialog(std::string_view key, std::string_view question, std::string_view icon,
                               float questionSize = 1.0f);

} // namespace scenes
