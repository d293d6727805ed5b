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
    /// Beside the dice: a pending bonus move ("+20"), shown while one waits to be played. Its child
    /// "Value" carries the text.
    platform::SceneObject* BonusToken = nullptr;
    /// The tint of a die whose value has been played.
    static constexpr platform::Color kUsedTint{1, 1, 1, 0.3f};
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
    /// Dims a die once its value is played and shows a pending bonus beside the dice, while a result
    /// shows; both stay as they are until the dice values change.
    void ShowWhatIsLeft();

    platform::TapTarget* tapTarget_ = nullptr;
    // The indexes the faces were last set from: nothing else draws on them, so they are set again only
    // when the indexes change (a roll, or a saved match put back).
    int shownFirst_ = -1, shownSecond_ = -1;
    // What the dim faces and the bonus token last showed: the values left, or -1 for the dice at rest.
    int leftFirst_ = -1, leftSecond_ = -1;
};
