#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"

/// The rules screen's "Computer speed" control: each tap moves the choice on (Normal, Fast, Instant,
/// Normal again), keeps it in the preferences and shows it on the control's caption.
class ComputerSpeedChoice : public platform::Component {
public:
    platform::TextElement* caption = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowChoice();

    platform::TapTarget* tapTarget_ = nullptr;
};
