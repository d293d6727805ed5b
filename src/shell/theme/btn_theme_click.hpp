#pragma once

#include "platform/engine/component.hpp"

/// The theme button: a tap moves to the next of the four themes, stores it and shows its background on
/// the scene's object tagged "Background". It works only where `isMainMenu` is set.
class BtnThemeClick : public platform::Component {
public:
    bool isMainMenu = false;

protected:
    void Update() override;
};
