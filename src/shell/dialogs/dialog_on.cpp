/*
 * On the back key's release, gives up its dialog count and then hides its object.
 */
#include "shell/dialogs/dialog_on.hpp"

#include "platform/engine/engine.hpp"

void DialogOn::Update() {
    if (!platform::engine().input().backWentUp()) return;
    Release();
    gameObject().SetActive(false);
}
