#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/pawn_type.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/scenes.hpp"

/// On the object "GameManager" of every scene: loads scenes, and in the board scene runs the match:
/// the turn cycle, the roll dispatch, the after-move check and the computer player.
class Coin;

class GameManager : public platform::Component {
public:
    using Pawns = std::array<platform::SceneObject*, 4>;

    platform::SceneObject* DiceRed = nullptr;
    platform::SceneObject* DiceYellow = nullptr;
    platform::SceneObject* DiceBlue = nullptr;
    platform::SceneObject* DiceGreen = nullptr;
    platform::SceneObject* RedGlow = nullptr;
    platform::SceneObject* YellowGlow = nullptr;
    platform::SceneObject* GreenGlow = nullptr;
    platform::SceneObject* BlueGlow = nullptr;
    /// The end-of-match dialog; the turn cycle shows it when no colour is left to take the turn.
    platform::SceneObject* GameOverDialogue = nullptr;
    Pawns currentPawns{};
    bool isGamePlay = false;
    int yellowHumanTurns = 0;
    int blueHumanTurns = 0;
    int greenHumanTurns = 0;
    int redHumanTurns = 0;
    std::vector<int> blockedIndexes;
    /// Per colour (by `PawnType`): it has captured an opponent in this match.
    std::array<bool, 4> hasKilledOpponent{};
    std::shared_ptr<platform::LoadOperation> loadOperation;

    /// The match controller of the loaded scene, looked up by name.
    static GameManager& Find();

    // Turn cycle
    void GameManagerStartGame();
    /// Continues a saved match instead of starting one, once the board has had its first frame.
    platform::Routine ResumeAfterFirstFrame();
    void TurnInitialise();
    void TurnUpdate();

    // Roll dispatch
    void TurnFlowDiceRolled();
    /// Marks the pawns that may use die 1 (`TakeInput`) and die 2 (`TakeInput2`) for the dice as they stand.
    void MarkMoves(Pawns& pawns);
    /// What follows the marks: the turn passes when nothing may move, the computer chooses, or a person's
    /// marked pawns blink for a choice.
    void PlayMarkedMoves(Pawns& pawns);
    /// Whether a blockade on a track cell of its path stops the pawn's move of `cells` cells.
    bool FindBlockage(const Coin& pawn, int cells) const;

    bool& HasKilled(PawnType colour) { return hasKilledOpponent.at(static_cast<std::size_t>(colour)); }

    // After a move
    void AfterMovementTurnCheck(platform::SceneObject& pawn);

    // Computer player
    void CreateAi(Pawns& pawns);

    // Scene loading
    void LoadScene(int scene);
    platform::Routine LoadSceneRoutine(int scene);

    platform::SceneObject* DiceOf(PawnType colour) const;
    platform::SceneObject* GlowOf(PawnType colour) const;

    bool answer(std::string_view name) override;

protected:
    void Start() override;
};
