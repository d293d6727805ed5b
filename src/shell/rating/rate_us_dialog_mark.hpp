#pragma once

#include "shell/dialogs/dialog_boxes.hpp"

/// The dialog marker of the main menu's rate-us dialog: `TerminateScene::isRatus` reads true exactly while
/// the dialog is shown, however it was opened or closed.
class RateUsDialogMark : public DialogBoxes {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
