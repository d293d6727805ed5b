/*
 * Keeps a shared count of open panels and refreshes `AppController::_isDialogue` from it on each
 * change. `counted_` lets a marker add one at most, so `Release` followed by `OnDisable` subtracts
 * once.
 */
#include "shell/dialogs/dialog_boxes.hpp"

#include "core/app_controller.hpp"

void DialogBoxes::OnEnable() {
    if (!counted_) {
        counted_ = true;
        ++openPanels;
    }
    AppController::_isDialogue = openPanels > 0;
}

void DialogBoxes::OnDisable() { Release(); }

void DialogBoxes::Release() {
    if (counted_) {
        counted_ = false;
        --openPanels;
    }
    AppController::_isDialogue = openPanels > 0;
}
