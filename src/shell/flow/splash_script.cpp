/*
 * Schedules one delayed message by name, which the table in answer maps to the method that loads
 * the menu.
 */
#include "shell/flow/splash_script.hpp"

#include "core/scene_numbers.hpp"

#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"

bool SplashScript::answer(std::string_view name) {
    static constexpr platform::Message<SplashScript> table[] = {
        {"LoadLevel", &SplashScript::LoadLevel},
    };
    return platform::answerFrom(*this, table, name);
}

void SplashScript::Awake() {
    gameManager = &GameManager::Find();
    // The string must match the table's entry, or the message finds no method there.
    Invoke("LoadLevel", kSplashSeconds);
}

void SplashScript::LoadLevel() { gameManager->LoadScene(scenes::MainMenu); }
