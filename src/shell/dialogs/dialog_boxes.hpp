#pragma once

#include "core/app_state.hpp"
#include "platform/engine/component.hpp"

/// The dialog marker on a panel: while the panel is shown it counts as an open dialog, and
/// `AppController::_isDialogue` reads true while any marked panel is open, so closing one of two open
/// dialogs leaves the board blocked. `DialogOn` and `BoolTrue` are markers too.
class DialogBoxes : public platform::Component {
public:
    /// Marked panels that are shown now.
    static constexpr int& openPanels = core::appState.openPanels;

    /// Stops counting this panel as open before it is hidden, for a dialog that closes through an animation.
    void Release();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool counted_ = false;
};
