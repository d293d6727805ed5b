#pragma once

#include <string_view>

#include "platform/engine/component.hpp"

class GameManager;

/// The splash: loads the main menu two seconds after the splash scene is created.
class SplashScript : public platform::Component {
public:
    static constexpr double kSplashSeconds = 2.0;

    GameManager* gameManager = nullptr;

    void LoadLevel();

    bool answer(std::string_view name) override;

protected:
    void Awake() override;
};
