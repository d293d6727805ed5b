#pragma once

#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "shell/dialogs/finishing_order.hpp"

/// On the end-of-match dialog. Each time it is shown it writes each seated colour's place into `rows`
/// ("2nd: Red  (You)" for a person of this device; unused rows are hidden): the finished in their order,
/// then those still playing, furthest on first. It puts up `choicesBar`,
/// which keeps the dialog's two choices on the board once the dialog is closed.
class GameOverSummary : public platform::Component {
public:
    const FinishingOrder* order = nullptr;
    std::array<platform::SceneObject*, 4> rows{};
    platform::SceneObject* choicesBar = nullptr;

protected:
    void OnEnable() override;
};
