#pragma once

#include "shell/dialogs/dialog_boxes.hpp"

/// A dialog marker that plays its object's audio source as the panel opens, while sound effects are on.
class BoolTrue : public DialogBoxes {
protected:
    void OnEnable() override;
};
