#pragma once

namespace scenes {

/// Puts every process-wide value of the game back to its program-start default, as in a fresh process:
/// the app state record, the seats, the turn and the statics of the shell components.
void ResetProcessState();

} // namespace scenes
