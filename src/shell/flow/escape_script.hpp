#pragma once

#include "core/scene_numbers.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"

class GameManager;

/// The back key of a scene: leaves for scene `GoToLevel`, or on the main menu (`isMainMenu`) opens and
/// closes the rate-us or quit dialog, clearing any winner announcement first. A shown `closesFirst` panel is
/// closed instead of leaving, once no dialog over it is open.
class EscapeScript : public platform::Component {
public:
    int GoToLevel = scenes::MainMenu;
    bool isMainMenu = false;
    bool BackAllowd = true;
    platform::SceneObject* closesFirst = nullptr;
    platform::SceneObject* rateUsDialog = nullptr;
    platform::SceneObject* quitdialog = nullptr;
    platform::SceneObject* redWins = nullptr;
    platform::SceneObject* greenWins = nullptr;
    platform::SceneObject* blueWins = nullptr;
    platform::SceneObject* yellowWins = nullptr;
    GameManager* gameManager = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    void ToggleMenuDialog();
};
