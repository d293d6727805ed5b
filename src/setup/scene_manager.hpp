#pragma once

#include <string_view>
#include <vector>

#include "core/app_state.hpp"
#include "core/scene_numbers.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/tap_target.hpp"

class GameManager;

/// A menu-flow button: a tap loads scene `level`. On the seat screen's start button (`isTrue`) the seats
/// are checked first: a match needs a human seat and two occupied seats. Main-menu buttons (`isMainMenu`)
/// ask for an interstitial advert from the second tap of a run on.
class SceneManager : public platform::Component {
public:
    /// A main-menu button has been tapped before in this run.
    static constexpr bool& isSecondTimeAds = core::appState.isSecondTimeAds;

    int level = scenes::MainMenu;
    /// An active entry stands for a human seat.
    std::vector<platform::SceneObject*> User;
    /// An active entry stands for an empty seat.
    std::vector<platform::SceneObject*> noneObj;
    bool humanFound = false;
    bool enoughPlayers = false;
    bool isTrue = false;
    /// The warning shown when the seat check fails.
    platform::SceneObject* atleastOneHuman = nullptr;
    bool isMainMenu = false;
    GameManager* gameManager = nullptr;

    /// Hides the warning again; a named call scheduled by a failed seat check.
    void oneHumanPanel();

    bool answer(std::string_view name) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The seat check; true when the match may start.
    bool CheckSeats();
    void Load();

    platform::TapTarget* tapTarget_ = nullptr;
};
