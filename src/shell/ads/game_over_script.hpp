#pragma once

#include "platform/engine/component.hpp"

/// On the end-of-match dialog: asks for an interstitial advert whenever the dialog is shown.
class gameOverScript : public platform::Component {
protected:
    void OnEnable() override;
};
