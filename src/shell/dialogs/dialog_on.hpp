#pragma once

#include "shell/dialogs/dialog_boxes.hpp"

/// A dialog marker whose panel the back key closes.
class DialogOn : public DialogBoxes {
protected:
    void Update() override;
};
