/*
 * Finds the manager by its object's name, maps messages and colours to its members, and loads
 * scenes in a routine that checks once a frame for completion.
 */
#include "match/game_manager.hpp"

#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"

GameManager& GameManager::Find() { return core::require<GameManager>(names::kGameManager); }

bool GameManager::answer(std::string_view name) {
    static constexpr platform::Message<GameManager> table[] = {
        {"TurnFlowDiceRolled", &GameManager::TurnFlowDiceRolled},
        {"TurnUpdate", &GameManager::TurnUpdate},
    };
    return platform::answerFrom(*this, table, name);
}

platform::SceneObject* GameManager::DiceOf(PawnType colour) const {
    // Arguments go red, blue, yellow, green, unlike the order in which the fields are declared.
    return byColour(colour, DiceRed, DiceBlue, DiceYellow, DiceGreen);
}

platform::SceneObject* GameManager::GlowOf(PawnType colour) const {
    return byColour(colour, RedGlow, BlueGlow, YellowGlow, GreenGlow);
}

void GameManager::LoadScene(int scene) { StartCoroutine(LoadSceneRoutine(scene)); }

platform::Routine GameManager::LoadSceneRoutine(int scene) {
    // A negative index ends the routine before `loadOperation` is replaced.
    if (scene < 0) co_return;
    loadOperation = platform::engine().LoadSceneAsync(scene);
    while (!loadOperation->isDone) co_await platform::nextFrame();
}
