#pragma once

#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

/// On the main camera's object of the board scene: "DB" shows the in-game rate-us prompt, unless the
/// preference "RateUs" says the player has rated already. It is offered once a match: a "Later" keeps it
/// away until the board is loaded again.
class ActiveRateUSGamePLay : public platform::Component {
public:
    platform::SceneObject* rateUsDb = nullptr;

    void DB();

    bool answer(std::string_view name) override;

private:
    bool offered_ = false;
};
