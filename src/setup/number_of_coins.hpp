#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

/// A pawn-count option: a tap chooses `number` pawns per colour and shows this option's marks.
class NumberOfCoins : public platform::Component {
public:
    int number = 4;
    /// Objects whose sprites are drawn when this option is chosen.
    std::vector<platform::SceneObject*> onSprites;
    /// Objects whose sprites are hidden when this option is chosen.
    std::vector<platform::SceneObject*> offSprites;

    /// Chooses this option and shows its marks.
    void Choose();

protected:
    void Start() override;
    void Update() override;

private:
    platform::TapTarget* tapTarget_ = nullptr;
};
