/*
 * Hides its object when the back key goes up, releasing its dialog count first.
 */
#include "shell/dialog_on.hpp"

#include "platform/engine.hpp"

void DialogOn::Update() {
    if (!platform::engine().input().backWentUp()) return;
    Release();
    gameObject().SetActive(false);
}
