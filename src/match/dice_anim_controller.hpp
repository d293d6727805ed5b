#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/animator.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/vec.hpp"

/// The pair of dice of one colour: takes a human's tap, plays the roll, draws and shows the values and
/// hands the roll to the match half a second later.
class DiceAnimController : public platform::Component {
public:
    /// The glow's size at rest, which a tap puts back while its pulse stops.
    static constexpr platform::Vec3 kGlowRestScale{0.824153f, 0.4726686f, 0};

    platform::Animator* DiceGlowAnimator = nullptr;
    std::vector<platform::Sprite> diceImg;
    int firstFaceIndex = 0;
    int secondFaceIndex = 0;
    bool hasClicked = false; // a result shows: its faces follow the two indexes

    void HandleChilds();
    // The roll clip's end event of each colour: the game's own names, one roll behind them.
    void RollDiceRed() { Roll(); }
    void RollDiceBlue() { Roll(); }
    void RollDiceYellow() { Roll(); }
    void RollDiceGreen() { Roll(); }
    void DiceInputClickEvent();
    void CallManager();

    bool answer(std::string_view name) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Roll();
    /// Sets the two faces from the indexes and notes which they show.
    void ShowFaces();

    platform::TapTarget* tapTarget_ = nullptr;
    // The indexes the faces were last set from: nothing else draws on them, so they are set again only
    // when the indexes change (a roll, or a saved match put back).
    int shownFirst_ = -1, shownSecond_ = -1;
};
