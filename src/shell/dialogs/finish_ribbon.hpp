#pragma once

#include "core/pawn_type.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "shell/dialogs/finishing_order.hpp"

/// On a colour's finish ribbon: each time it is shown, its label names the colour and the place it
/// finished in ("Green: 2nd").
class FinishRibbon : public platform::Component {
public:
    PawnType colour = PawnType::Red;
    const FinishingOrder* order = nullptr;
    platform::SceneObject* label = nullptr;

protected:
    void OnEnable() override;
};
